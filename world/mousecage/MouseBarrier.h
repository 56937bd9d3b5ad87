#pragma once

#include <string>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

// The mouse cage's door: swings to `openValue` (local Euler angles) and back to where it stood on
// its first frame.
class MouseBarrier : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<MouseBarrier>& r);

    void OnStart() override;
    void Open();
    void Close();

    float openDuration = 0.25f;
    engine::Vector3 openValue{90.0f, 0.0f, 0.0f};
    engine::Ease openEase = engine::Ease::InQuad;
    float closeDuration = 0.25f;
    engine::Ease closeEase = engine::Ease::OutQuad;

    // The eases by name, as content writes them.
    std::string OpenEaseName() const { return std::string(engine::EaseName(openEase)); }
    void SetOpenEaseName(std::string name) { openEase = engine::ParseEaseOrFail(name); }
    std::string CloseEaseName() const { return std::string(engine::EaseName(closeEase)); }
    void SetCloseEaseName(std::string name) { closeEase = engine::ParseEaseOrFail(name); }

private:
    void TakeCloseValue();

    engine::TweenHandle _openTween;
    engine::TweenHandle _closeTween;
    engine::Vector3 _closeValue;
    bool _hasCloseValue = false;
};
