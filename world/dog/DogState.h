#pragma once

class DogStatesManager;

// One of the guard dog's states.
class IDogState {
public:
    virtual ~IDogState() = default;
    virtual void EnterState(DogStatesManager& manager) = 0;
    virtual void UpdateState(DogStatesManager& manager) = 0;
    virtual void ExitState(DogStatesManager& manager) = 0;
};

// A state that copies its tuning record from the manager's `DogAi` on its first entry only.
class DogState : public IDogState {
public:
    void EnterState(DogStatesManager& manager) override {
        if (!_isDataSet) {
            SetData(manager);
            _isDataSet = true;
        }
    }
    void UpdateState(DogStatesManager& manager) override = 0;
    void ExitState(DogStatesManager& manager) override = 0;

    bool IsDataSet() const { return _isDataSet; }

protected:
    virtual void SetData(DogStatesManager& manager) = 0;

    bool _isDataSet = false;
};
