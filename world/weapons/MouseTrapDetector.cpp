/*
 * Plays out a mouse trap hit once the base class has admitted the granny. Fire stops her, pins the
 * trap prop to a foot, starts the reaction animation and schedules the fall; the fall's callback
 * lowers the animation layer and releases the prop. _foot marks a pinned trap, from SnapOnto until
 * DropOffFoot.
 */
#include "world/weapons/MouseTrapDetector.h"

#include "core/utilities/KvUtilities.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "world/granny/AiAgent.h"
#include "world/granny/AiRagdollManager.h"
#include "world/props/ItemPhysics.h"

void MouseTrapDetector::Reflect(engine::TypeBuilder<MouseTrapDetector>& r) {
    r.Field("grannyTrapHitAnimSideInteger", &MouseTrapDetector::grannyTrapHitAnimSideInteger)
        .Field("grannyTrapHitAnimTrigger", &MouseTrapDetector::grannyTrapHitAnimTrigger)
        .Field("positionInFoot", &MouseTrapDetector::positionInFoot)
        .Field("rotationInFoot", &MouseTrapDetector::rotationInFoot)
        .Field("grannyRagdollDelay", &MouseTrapDetector::grannyRagdollDelay)
        .Field("grannyTrapHitSound", &MouseTrapDetector::grannyTrapHitSound)
        .Field("resetTimer", &MouseTrapDetector::resetTimer);
}

void MouseTrapDetector::OnStart() {
    KvUtilities::TryGetComponent(transform(), _itemPhysics);
}

void MouseTrapDetector::Fire(AiRagdollManager& granny, engine::Collider& entering) {
    if (AiAgent* agent = granny.Agent()) agent->SetAgentToStop();
    const int side = SideOf(granny);
    // The same side picks the foot and feeds the animator, so the reaction matches the leg that is
    // caught.
    SnapOnto((side < 0 ? granny.leftFoot : granny.rightFoot).get());
    if (engine::Animator* animator = GrannyAnimator()) {
        animator->SetInteger(grannyTrapHitAnimSideInteger, side);
        animator->SetTrigger(grannyTrapHitAnimTrigger);
    }
    SetReactionWeight(1.0f);
    ScheduleFall(grannyRagdollDelay, entering, [this] {
        SetReactionWeight(0.0f);
        DropOffFoot();
    });
    KvSoundManagerEvent::PlayOneShot(grannyTrapHitSound.get());
    // Counted from the hit, so the fall's delay is added: with 5 and 1 the trap re-arms 6 seconds
    // after the hit, 5 after the fall.
    MarkFired(resetTimer + grannyRagdollDelay);
}

int MouseTrapDetector::SideOf(const AiRagdollManager& granny) const {
    const engine::Transform* body = granny.transform();
    // The sign of the trap's offset along her right axis: 0.2 units to her left gives -0.2, hence
    // -1. Dead centre gives 0 and counts as right.
    return engine::Vector3::Dot(transform()->position() - body->position(), body->right()) < 0.0f ? -1 : 1;
}

void MouseTrapDetector::SnapOnto(engine::Transform* foot) {
    if (!_itemPhysics) return;
    // Physics goes off before the parenting, so that the prop follows the foot instead of being
    // simulated.
    _itemPhysics->SetPhysics(false);
    if (!foot) return;
    engine::Transform* trap = _itemPhysics->transform();
    trap->SetParent(foot);
    trap->SetLocalPosition(positionInFoot);
    trap->SetLocalEulerAngles(rotationInFoot);
    _foot = foot;
}

void MouseTrapDetector::DropOffFoot() {
    if (!_itemPhysics) return;
    _itemPhysics->transform()->SetParent(nullptr);
    _itemPhysics->SetPhysics(true);
    _foot = nullptr;
}

void MouseTrapDetector::CancelFall() {
    GrannyTrapDetector::CancelFall();
    // Only a trap still on her foot is let go: one the cat already holds stays in the paw.
    if (_itemPhysics && _foot && _itemPhysics->transform()->parent() == _foot.get()) DropOffFoot();
}

HC_REGISTER_TYPE(MouseTrapDetector, GrannyTrapDetector)
