/*
 * Swings the door between an open angle and the closed angle recorded from its own transform. Open
 * and Close both make sure that angle is recorded before starting a tween.
 */
#include "world/mousecage/MouseBarrier.h"

#include "engine/object/Transform.h"
#include "engine/tween/TransformTweens.h"

void MouseBarrier::Reflect(engine::TypeBuilder<MouseBarrier>& r) {
    // The eases are exposed by name, so loading them goes through the setters that parse the text.
    r.Field("openDuration", &MouseBarrier::openDuration)
        .Field("openValue", &MouseBarrier::openValue)
        .Property("openEase", &MouseBarrier::OpenEaseName, &MouseBarrier::SetOpenEaseName)
        .Field("closeDuration", &MouseBarrier::closeDuration)
        .Property("closeEase", &MouseBarrier::CloseEaseName, &MouseBarrier::SetCloseEaseName);
}

void MouseBarrier::OnStart() { TakeCloseValue(); }

void MouseBarrier::TakeCloseValue() {
    // Recorded once only. Open or Close may come before OnStart, and a second reading after the
    // door has moved would make a swung angle the closed one.
    if (_hasCloseValue) return;
    _closeValue = transform()->localEulerAngles();
    _hasCloseValue = true;
}

// Each swing also stops the other one, so a close right after an open ends shut.
void MouseBarrier::Open() {
    TakeCloseValue();
    _openTween.Kill();
    _closeTween.Kill();
    _openTween = engine::Tween::DOLocalRotate(*transform(), openValue, openDuration).SetEase(openEase);
}

void MouseBarrier::Close() {
    TakeCloseValue();
    _closeTween.Kill();
    _openTween.Kill();
    _closeTween = engine::Tween::DOLocalRotate(*transform(), _closeValue, closeDuration).SetEase(closeEase);
}

HC_REGISTER_TYPE(MouseBarrier, engine::Behaviour)
