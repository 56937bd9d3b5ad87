/*
 * Drives the cage's countdown with a single tween that writes _value and the timer text together.
 * StartTimer begins it and its completion closes the cage; ResetTimer kills it and puts the
 * waiting texts back, as do Activate and DeActivate when they change the object's state.
 */
#include "world/mousecage/MouseTimer.h"

#include "core/utilities/KvUtilities.h"
#include "engine/object/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "world/rareitems/MouseCageEvent.h"

void MouseTimer::Reflect(engine::TypeBuilder<MouseTimer>& r) {
    r.Field("timerText", &MouseTimer::timerText)
        .Field("mouseCatchDuration", &MouseTimer::mouseCatchDuration)
        .Field("instructionText", &MouseTimer::instructionText)
        .Field("closeInstruction", &MouseTimer::closeInstruction)
        .Field("openInstruction", &MouseTimer::openInstruction);
}

void MouseTimer::Activate() {
    // Activating an object already shown must not wipe a countdown in progress.
    if (gameObject()->activeSelf()) return;
    ResetTimer();
    gameObject()->SetActive(true);
}

void MouseTimer::DeActivate() {
    if (!gameObject()->activeSelf()) return;
    ResetTimer();
    gameObject()->SetActive(false);
}

void MouseTimer::StartTimer() {
    if (instructionText) instructionText->SetText(openInstruction);
    // Without this a restart would leave two tweens writing the same value.
    _tween.Kill();
    _value = mouseCatchDuration;
    if (timerText) timerText->SetText(KvUtilities::ToTimerString(_value));
    _tween = engine::Tween::To<float>(
                 this, [this] { return _value; },
                 [this](float v) {
                     _value = v;
                     if (timerText) timerText->SetText(KvUtilities::ToTimerString(v));
                 },
                 0.0f, mouseCatchDuration)
                 .SetEase(engine::Ease::Linear)
                 .OnComplete([] { MouseCageEvent::CloseCage(); });
}

void MouseTimer::ResetTimer() {
    _tween.Kill();
    _value = 0.0f;
    if (timerText) timerText->SetText(KvUtilities::ToTimerString(0.0f));
    if (instructionText) instructionText->SetText(closeInstruction);
}

HC_REGISTER_TYPE(MouseTimer, engine::Behaviour)
