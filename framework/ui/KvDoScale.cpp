/*
 * Animates an object's local scale between zero and the size it had on its first enable. Both
 * directions first kill the tweens on the transform, so the latest call wins and two animations do
 * not compete for the scale.
 */
#include "framework/ui/KvDoScale.h"

#include "engine/object/Transform.h"
#include "engine/tween/TransformTweens.h"

void KvDoScale::Reflect(engine::TypeBuilder<KvDoScale>& r) {
    r.Field("easeIn", &KvDoScale::easeIn)
        .Field("easeOut", &KvDoScale::easeOut)
        .Field("scaleInDuration", &KvDoScale::scaleInDuration)
        .Field("scaleOutDuration", &KvDoScale::scaleOutDuration)
        .Field("runOnEnable", &KvDoScale::runOnEnable);
}

// The authored scale is read on the first enable only, so every later pop-in reaches the same size.
void KvDoScale::OnEnable() {
    if (!_initialized) {
        _defaultScale = transform()->localScale();
        _initialized = true;
    }
    if (runOnEnable) ScaleIn();
}

void KvDoScale::ScaleIn(std::function<void()> onComplete) {
    engine::Tween::Kill(transform());
    // Set at once, so a pop-in starts from nothing even when it interrupts another animation.
    transform()->SetLocalScale(engine::Vector3{0, 0, 0});
    auto tween = engine::Tween::DOScale(*transform(), _defaultScale, scaleInDuration).SetEase(easeIn);
    if (onComplete) tween.OnComplete(std::move(onComplete));
}

void KvDoScale::ScaleOut(std::function<void()> onComplete) {
    engine::Tween::Kill(transform());
    // No start scale is set here, so a call halfway through a pop-in shrinks from the size reached
    // so far. The object itself stays active at zero scale.
    auto tween =
        engine::Tween::DOScale(*transform(), engine::Vector3{0, 0, 0}, scaleOutDuration).SetEase(easeOut);
    if (onComplete) tween.OnComplete(std::move(onComplete));
}

HC_REGISTER_TYPE(KvDoScale, engine::Behaviour)
