/*
 * Makes the granny fall when the peel fires, in one of two ways. With the animation on, she plays
 * her slip and the fall is scheduled for later; otherwise the ragdoll is pushed at once. Both ways
 * play the slip sound and mark the detector as fired.
 */
#include "world/weapons/BananaPeelDetector.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "world/granny/AiRagdollManager.h"

void BananaPeelDetector::Reflect(engine::TypeBuilder<BananaPeelDetector>& r) {
    r.Field("useAnimation", &BananaPeelDetector::useAnimation)
        .Field("grannyForwardForce", &BananaPeelDetector::grannyForwardForce)
        .Field("grannyUpForce", &BananaPeelDetector::grannyUpForce)
        .Field("grannySlipAnimTrigger", &BananaPeelDetector::grannySlipAnimTrigger)
        .Field("grannyRagdollDelay", &BananaPeelDetector::grannyRagdollDelay)
        .Field("grannySlipSound", &BananaPeelDetector::grannySlipSound)
        .Field("resetTimer", &BananaPeelDetector::resetTimer);
}

void BananaPeelDetector::Fire(AiRagdollManager& granny, engine::Collider& entering) {
    if (useAnimation) {
        if (engine::Animator* animator = GrannyAnimator()) animator->SetTrigger(grannySlipAnimTrigger);
        SetReactionWeight(1.0f);
        // The weight raised above is dropped again by the callback, so the reaction does not stay
        // on. The fall is scheduled even if no animator was found.
        ScheduleFall(grannyRagdollDelay, entering, [this] { SetReactionWeight(0.0f); });
    } else {
        const engine::Vector3 at = entering.transform()->position();
        const engine::Transform* body = granny.transform();
        AiRagdollManager::InvokeOnCollideSomething(at);
        // The push follows her own axes: the defaults give 150 * 4 = 600 forward and 50 * 4 = 200
        // up.
        granny.ApplayRagdollPhysics(
            (body->forward() * grannyForwardForce + body->up() * grannyUpForce) * GrannyForceMultiplier, at);
    }
    KvSoundManagerEvent::PlayOneShot(grannySlipSound.get());
    // The slip's delay is added to the reset time: by default 5 seconds without the animation and
    // 5 + 1 = 6 with it.
    MarkFired(resetTimer + (useAnimation ? grannyRagdollDelay : 0.0f));
}

HC_REGISTER_TYPE(BananaPeelDetector, GrannyTrapDetector)
