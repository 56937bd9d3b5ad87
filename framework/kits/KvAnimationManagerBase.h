/*
 * Gives animation managers access to an animator's integer parameter and a record of the current
 * animation, leaving the choice of animation to subclasses.
 */
#pragma once

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

// Drives the integer parameter "AnimationId" of one state machine; subclasses map TAnimation onto it.
template <class TAnimation>
class KvAnimationManagerBase : public engine::Behaviour {
public:
    static inline const int AnimationId = engine::Animator::StringToHash("AnimationId");

    void OnUpdate() override {
        // Calling an empty std::function throws, hence the test.
        if (onUpdate) onUpdate();
    }

    virtual void SetAnimationId(int id) {
        if (animator) animator->SetInteger(AnimationId, id);
    }
    // Without an animator this gives 0, which cannot be told from a real id of 0.
    virtual int GetAnimationId() { return animator ? animator->GetInteger(AnimationId) : 0; }
    virtual void SetRootMotion(bool useRootMotion) {
        if (animator) animator->SetApplyRootMotion(useRootMotion);
    }
    virtual void Play(TAnimation animationToPlay) = 0;

    engine::Animator* Animator() const { return animator.get(); }
    const TAnimation& CurrentAnimation() const { return _currentAnimation; }

    engine::Ref<engine::Animator> animator;

protected:
    KvAnimationManagerBase() = default;
    // Records the value only and leaves the animator as it is.
    void SetCurrentAnimation(TAnimation animation) { _currentAnimation = std::move(animation); }

    std::function<void()> onUpdate;

private:
    TAnimation _currentAnimation{};
};
