/*
 * Holds the settings and the single tween behind the button's bounce. The tween handle doubles as
 * the state: isBouncing asks it directly, with no separate flag to keep in step.
 */
#pragma once

#include <string>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Transform;
}

// The interact button's bounce, for props that ask for attention.
class InteractButtonUIAnimation : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<InteractButtonUIAnimation>& r);

    void OnDisable() override;

    void AnimateButton();
    void ResetButtonAnimation();

    bool isBouncing() const { return _tween.IsActive(); }

    // Content names the ease and the loop type ("OutBounce", "Yoyo").
    std::string EaseName() const;
    // Fails on a name that is not an ease.
    void SetEaseName(std::string name);
    std::string LoopTypeName() const;
    void SetLoopTypeName(std::string name);

    engine::Ref<engine::Transform> buttonTrans;
    engine::Vector3 defaultScale = engine::Vector3::one();
    // Equal to defaultScale unless content changes it, and with both equal the bounce shows no
    // movement.
    engine::Vector3 endScale = engine::Vector3::one();
    float duration = 0.5f;
    engine::Ease ease = engine::Ease::OutBounce;
    // Passed along with the ease, so its effect depends on which ease is chosen.
    float overShoot = 1.0f;
    int setLoopsValue = 0;
    engine::LoopType loopType = engine::LoopType::Restart;

private:
    engine::TweenHandle _tween;
};
