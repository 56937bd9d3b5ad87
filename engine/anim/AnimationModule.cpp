/*
 * Keeps the list of animators and steps the enabled ones with game time or real time.
 */
#include "engine/anim/AnimationModule.h"

#include "engine/anim/Animator.h"

namespace engine {

void AnimationModule::Add(Animator* animator) {
    // Removing first keeps an animator from being listed twice when it is added again.
    Remove(animator);
    animators_.Add(animator);
}

void AnimationModule::Remove(Animator* animator) {
    animators_.Remove(animator);
}

void AnimationModule::OnAnimationPhase(float dt, float unscaledDt) {
    animators_.ForEach([dt, unscaledDt](Component* c) {
        auto* a = static_cast<Animator*>(c);
        if (!a->isActiveAndEnabled()) return;
        a->Update(a->updateMode() == AnimatorUpdateMode::UnscaledTime ? unscaledDt : dt);
    });
}

HC_ENGINE_MODULE(AnimationModule, 70)

}  // namespace engine
