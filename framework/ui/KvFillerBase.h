#pragma once

#include <array>
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/CallbackList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

// Drives a value from 0 to 1 (fill) or back (unfill) over `fillTime` seconds of game time; the
// subclasses write it to their target after each step.
class KvFillerBase : public engine::Behaviour {
public:
    enum class FillingState : int32_t { None = 0, Fill = 1, UnFill = 2 };

    static void Reflect(engine::TypeBuilder<KvFillerBase>& r);

    void OnStart() override;
    void OnUpdate() override;

    // Each restarts from its run's start value.
    void Fill();
    void UnFill();

    bool setValueOnStart = true;
    float valueOnStart = 0.0f;
    float fillTime = 0.5f;
    bool fillOnStart = false;
    engine::CallbackList<> onFill;
    engine::CallbackList<> onUnFill;

protected:
    KvFillerBase() = default;
    virtual void Init();
    bool CanFill() const { return _canFill; }
    float CurrentValue() const { return _currentValue; }

private:
    void StartRun(FillingState state);

    bool _canFill = false;
    FillingState _fillState = FillingState::None;
    float _initialVal = 0.0f;
    float _targetVal = 0.0f;
    float _t = 0.0f;
    float _startTime = 0.0f;
    float _currentValue = 0.0f;
};

// Drives an image's fill amount.
class KvImageFiller : public KvFillerBase {
public:
    static void Reflect(engine::TypeBuilder<KvImageFiller>& r);

    void OnUpdate() override;

    engine::Ref<engine::Image> img;

protected:
    void Init() override;
};

// Drives a canvas group's alpha.
class KvCanvasGroupFiller : public KvFillerBase {
public:
    static void Reflect(engine::TypeBuilder<KvCanvasGroupFiller>& r);

    void OnUpdate() override;

    engine::Ref<engine::CanvasGroup> canvasGroup;

protected:
    void Init() override;
};
