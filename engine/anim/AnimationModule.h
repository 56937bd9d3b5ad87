#pragma once

#include "engine/core/EngineModule.h"
#include "engine/object/HookList.h"

namespace engine {

class Animator;

// Steps every enabled animator on an active object in the animation phase, in execution order:
// game time for the normal update mode, real time for the unscaled one (so panels animate while
// game time stands still).
class AnimationModule : public EngineModule {
public:
    void Add(Animator* animator);
    void Remove(Animator* animator);
    size_t animatorCount() const { return animators_.size(); }

    void OnAnimationPhase(float dt, float unscaledDt) override;

private:
    HookList animators_;
};

}  // namespace engine
