/*
 * Scales the button with one tween at a time and translates its ease and loop settings to and from
 * the names used in content. AnimateButton and ResetButtonAnimation both kill the running tween
 * before touching the scale, so nothing else of this component writes it.
 */
#include "world/player/InteractButtonUIAnimation.h"

#include <array>

#include "engine/data/DataNode.h"
#include "engine/object/Transform.h"
#include "engine/tween/TransformTweens.h"

void InteractButtonUIAnimation::Reflect(engine::TypeBuilder<InteractButtonUIAnimation>& r) {
    r.Field("buttonTrans", &InteractButtonUIAnimation::buttonTrans)
        .Field("defaultScale", &InteractButtonUIAnimation::defaultScale)
        .Field("endScale", &InteractButtonUIAnimation::endScale)
        .Field("duration", &InteractButtonUIAnimation::duration)
        .Property("ease", &InteractButtonUIAnimation::EaseName, &InteractButtonUIAnimation::SetEaseName)
        .Field("overShoot", &InteractButtonUIAnimation::overShoot)
        .Field("setLoopsValue", &InteractButtonUIAnimation::setLoopsValue)
        .Property("loopType", &InteractButtonUIAnimation::LoopTypeName,
                  &InteractButtonUIAnimation::SetLoopTypeName);
}

namespace {
// The order must match engine::LoopType, because the index is cast to the enum and back: "Yoyo" is
// index 1 and becomes the loop type with value 1.
constexpr std::array<const char*, 3> kLoopTypeNames{"Restart", "Yoyo", "Incremental"};
}

std::string InteractButtonUIAnimation::EaseName() const {
    return std::string(engine::EaseName(ease));
}

void InteractButtonUIAnimation::SetEaseName(std::string name) {
    ease = engine::ParseEaseOrFail(name);
}

std::string InteractButtonUIAnimation::LoopTypeName() const {
    return kLoopTypeNames[static_cast<size_t>(loopType)];
}

void InteractButtonUIAnimation::SetLoopTypeName(std::string name) {
    for (size_t i = 0; i < kLoopTypeNames.size(); ++i) {
        if (name == kLoopTypeNames[i]) {
            loopType = static_cast<engine::LoopType>(i);
            return;
        }
    }
    // Reached when no name matches exactly, case included; loopType keeps its former value.
    throw engine::ContentError("unknown loop type '" + name + "'");
}

void InteractButtonUIAnimation::OnDisable() {
    // Stops the motion but leaves the scale where it stood; ResetButtonAnimation is what restores
    // it.
    _tween.Kill();
}

void InteractButtonUIAnimation::AnimateButton() {
    if (!buttonTrans) return;
    _tween.Kill();
    // Starts from the present scale, so callers reset first when the bounce should begin at
    // defaultScale.
    _tween = engine::Tween::DOScale(*buttonTrans, endScale, duration)
                 .SetEase(ease, overShoot)
                 .SetLoops(setLoopsValue, loopType);
}

void InteractButtonUIAnimation::ResetButtonAnimation() {
    if (!buttonTrans) return;
    _tween.Kill();
    buttonTrans->SetLocalScale(defaultScale);
}

HC_REGISTER_TYPE(InteractButtonUIAnimation, engine::Behaviour)
