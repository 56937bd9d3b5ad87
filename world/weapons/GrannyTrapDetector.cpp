/*
 * Filters trigger contacts down to the granny's hit colliders and hands an admitted one to the
 * derived trap's Fire. The fall and the re-arming run on two separate delayed calls, set through
 * ScheduleFall and MarkFired. The granny is remembered before Fire, so the animator helpers can
 * reach her then and later in a cancel.
 */
#include "world/weapons/GrannyTrapDetector.h"

#include "engine/anim/Animator.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "world/granny/AiAgent.h"
#include "world/granny/AiAnimator.h"
#include "world/granny/AiRagdollManager.h"
#include "world/granny/AiStateEnum.h"
#include "world/weapons/GrannyKnock.h"

void GrannyTrapDetector::Reflect(engine::TypeBuilder<GrannyTrapDetector>& r) {
    r.Field("maxDistFromGrannyFeet", &GrannyTrapDetector::maxDistFromGrannyFeet);
}

void GrannyTrapDetector::OnTriggerEnter(engine::Collider& other) {
    if (_hasFired) return;
    AiRagdollManager* ragdoll = GrannyKnock::RagdollOf(other.transform());
    if (!ragdoll || !Admits(*ragdoll)) return;
    _granny = ragdoll;
    Fire(*ragdoll, other);
}

bool GrannyTrapDetector::Admits(const AiRagdollManager& ragdoll) const {
    const AiAgent* agent = ragdoll.Agent();
    if (agent && agent->CurrentState == AiStateEnum::Falldown) return false;
    // Squared distance against the plain field: a value of 4 admits her within 2 units, and
    // exactly 2 is refused.
    return (ragdoll.transform()->position() - transform()->position()).sqrMagnitude() < maxDistFromGrannyFeet;
}

void GrannyTrapDetector::OnDisable() {
    // A fall that is still pending needs undoing here; one that has run did its cleanup in its own
    // callback.
    if (_ragdollDelayTween.IsActive()) {
        _ragdollDelayTween.Kill();
        CancelFall();
    }
    _resetTween.Kill();
    _hasFired = false;
}

void GrannyTrapDetector::ScheduleFall(float delay, engine::Collider& entering, std::function<void()> then) {
    // Held by Ref and tested when the delay ends, since the collider may be gone by then.
    engine::Ref<engine::Collider> at = &entering;
    _ragdollDelayTween.Kill();
    _ragdollDelayTween = engine::Tween::DelayedCall(this, delay, [at, then = std::move(then)] {
        if (at) AiRagdollManager::InvokeOnCollideSomething(at->transform()->position());
        then();
    });
}

void GrannyTrapDetector::MarkFired(float rearmDelay) {
    _hasFired = true;
    // An older timer left running would clear the flag too early.
    _resetTween.Kill();
    _resetTween = engine::Tween::DelayedCall(this, rearmDelay, [this] { _hasFired = false; });
}

engine::Animator* GrannyTrapDetector::GrannyAnimator() const {
    const AiRagdollManager* ragdoll = _granny.get();
    const AiAgent* agent = ragdoll ? ragdoll->Agent() : nullptr;
    const AiAnimator* animator = agent ? agent->AiAnimator.get() : nullptr;
    return animator ? animator->AnimationComponent() : nullptr;
}

void GrannyTrapDetector::SetReactionWeight(float weight) const {
    if (engine::Animator* animator = GrannyAnimator()) animator->SetLayerWeight(kReactionLayer, weight);
}

HC_REGISTER_TYPE(GrannyTrapDetector, engine::Behaviour)
