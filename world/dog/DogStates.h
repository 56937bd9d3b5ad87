#pragma once

#include "engine/object/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "world/dog/DogState.h"
#include "world/dog/DogStateData.h"

namespace engine {
class Transform;
}

// Stands still with one of its idle animations for a random real-time while, then patrols.
class DogIdleState : public DogState {
public:
    void EnterState(DogStatesManager& manager) override;
    void UpdateState(DogStatesManager& manager) override;
    void ExitState(DogStatesManager& manager) override;

    bool Pending() const { return _tween.IsActive(); }

protected:
    void SetData(DogStatesManager& manager) override;

private:
    DogIdleStateData _data;
    engine::TweenHandle _tween;
};

// Walks to `patrolLoops` random points of its area, then idles.
class DogPatrolState : public DogState {
public:
    void EnterState(DogStatesManager& manager) override;
    void UpdateState(DogStatesManager& manager) override;
    void ExitState(DogStatesManager& manager) override;

    int CurrentPatrolLoop() const { return _currentPatrolLoop; }

protected:
    void SetData(DogStatesManager& manager) override;

private:
    void WalkToRandomPoint(DogStatesManager& manager);

    DogPatrolStateData _data;
    int _currentPatrolLoop = 0;
};

// Runs after the cat, with its chase sound, until it is close enough to bite.
class DogChaseState : public DogState {
public:
    void EnterState(DogStatesManager& manager) override;
    void UpdateState(DogStatesManager& manager) override;
    void ExitState(DogStatesManager& manager) override;

protected:
    void SetData(DogStatesManager& manager) override;

private:
    DogChaseStateData _data;
    engine::Ref<engine::Transform> _player;
};

// Turns to the cat and bites; chases again once the cat is out of reach.
class DogAttackState : public DogState {
public:
    void EnterState(DogStatesManager& manager) override;
    void UpdateState(DogStatesManager& manager) override;
    void ExitState(DogStatesManager& manager) override;

    // Back to the chase when the cat is farther than `startChaseDistance` (squared).
    void CheckPlayerDistance();

protected:
    void SetData(DogStatesManager& manager) override;

private:
    DogAttackStateData _data;
    engine::Ref<engine::Transform> _player;
    engine::Ref<engine::Transform> _dog;
};

// The animation speeds of a moving dog, from its agent's velocity.
void DogAnimateSpeeds(DogStatesManager& manager);
