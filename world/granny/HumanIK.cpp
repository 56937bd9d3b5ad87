/*
 * Fades a look-at weight up while the player is in view and down otherwise, and applies it to the
 * animator in the IK pass. OnUpdate moves the weight and runs a lose-sight timer; OnIKPass reads
 * both. The timer keeps the pass applying the look while the weight fades out.
 */
#include "world/granny/HumanIK.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"
#include "world/granny/AiAgent.h"
#include "world/granny/AiDetectionHelper.h"

void HumanIK::Reflect(engine::TypeBuilder<HumanIK>& r) {
    r.Field("ikActive", &HumanIK::ikActive)
        .Field("lookObj", &HumanIK::lookObj)
        .Field("currentLookWeight", &HumanIK::currentLookWeight)
        .Field("lookSpeed", &HumanIK::lookSpeed)
        .Field("loseSightDelay", &HumanIK::loseSightDelay);
}

void HumanIK::OnStart() {
    Resolve();
}

void HumanIK::Resolve() {
    // The leading :: is needed because the member AiAgent hides the type of the same name.
    if (!AiAgent) AiAgent = GetComponent<::AiAgent>();
}

bool HumanIK::SeesPlayer() const {
    if (!AiAgent || !AiAgent->AiDetectionHelper) return false;
    const AiStateEnum state = AiAgent->CurrentState;
    return (state == AiStateEnum::LookAtPlayer || state == AiStateEnum::Attack) &&
           AiAgent->AiDetectionHelper->PlayerInfront;
}

void HumanIK::OnUpdate() {
    bool goal = false;
    if (SeesPlayer()) {
        // Refilled on each frame with sight, so the countdown starts only once sight is lost.
        loseSightTimer = loseSightDelay;
        goal = true;
    } else if (loseSightTimer > 0.0f) {
        loseSightTimer -= engine::Time::deltaTime();
    }
    // The goal drops at once when sight is lost, so the fade runs during the delay. At speed 2 a
    // full fade takes 0.5 seconds, which the default delay just covers; a shorter delay can end
    // the look before the weight reaches 0.
    SmoothlyLearpTheCurrentLookWeight(goal);
}

void HumanIK::OnIKPass(int /*layer*/) {
    const bool lookingAtPlayer = AiAgent && AiAgent->CurrentState == AiStateEnum::LookAtPlayer;
    if (loseSightTimer <= 0.0f && !lookingAtPlayer) return;
    if (!ikActive || !lookObj) return;
    auto* animator = GetComponent<engine::Animator>();
    if (!animator) return;
    // The same weight goes into all three arguments, so they fade together.
    animator->SetLookAtWeight(currentLookWeight, currentLookWeight, currentLookWeight);
    animator->SetLookAtPosition(lookObj->position());
}

void HumanIK::SmoothlyLearpTheCurrentLookWeight(bool IsFront) {
    currentLookWeight = SmoothWeightLerp(currentLookWeight, IsFront, lookSpeed);
}

float HumanIK::SmoothWeightLerp(float current, bool isLooking, float speed) const {
    const float goal = isLooking ? 1.0f : 0.0f;
    const float step = speed * engine::Time::deltaTime();
    // Landing on the goal when less than a step away prevents overshoot. With speed 2 and a frame
    // of 0.02 seconds the step is 0.04, so 0.97 goes straight to 1.
    if (std::fabs(goal - current) < step) return goal;
    return current + (goal > current ? step : -step);
}

void HumanIK::SetLookTarget(engine::Transform* target) {
    lookObj = target;
}

HC_REGISTER_TYPE(HumanIK, engine::Behaviour)
