#pragma once

#include <functional>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

class AiRagdollManager;

// A trap's trigger sensor: fires when one of the granny's hit colliders enters it close to her feet
// while she is up, then stays quiet until it re-arms. Disabled (the trap picked up), it re-arms at
// once and undoes what a pending fall would have undone.
class GrannyTrapDetector : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<GrannyTrapDetector>& r);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnDisable() override;

    bool hasFired() const { return _hasFired; }
    bool fallPending() const { return _ragdollDelayTween.IsActive(); }

    // Compared with the squared distance from her feet.
    float maxDistFromGrannyFeet = 1.0f;

    // The granny's animation layer that plays the trap reactions.
    static constexpr int kReactionLayer = 2;

protected:
    virtual void Fire(AiRagdollManager& granny, engine::Collider& entering) = 0;
    // What the pending fall would have cleaned up, when it is cancelled instead.
    virtual void CancelFall() { SetReactionWeight(0.0f); }

    // The fall after `delay` seconds of real time: she is knocked down where `entering` is by then,
    // and `then` runs.
    void ScheduleFall(float delay, engine::Collider& entering, std::function<void()> then);
    void MarkFired(float rearmDelay);
    engine::Animator* GrannyAnimator() const;
    void SetReactionWeight(float weight) const;
    AiRagdollManager* granny() const { return _granny.get(); }

private:
    bool Admits(const AiRagdollManager& granny) const;

    bool _hasFired = false;
    engine::TweenHandle _ragdollDelayTween;
    engine::TweenHandle _resetTween;
    engine::Ref<AiRagdollManager> _granny;
};
