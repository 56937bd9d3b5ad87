/*
 * Keeps the granny down after a knock-down and then puts her back on her feet. Enter expects
 * AiRagdollManager to have made the body limp already; it stops her agent and starts a timed lock.
 * Update waits for the lock to end, then for her target to be far off and out of view, and moves
 * on to FallToIdleState. Exit undoes the fall in a fixed order: root, ragdoll, animator,
 * navigation.
 */
#include "world/granny/AiFallDownState.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/SkinnedMesh.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "world/granny/AiAgent.h"
#include "world/granny/AiAgentConfigSO.h"
#include "world/granny/AiAnimator.h"
#include "world/granny/AiRagdollManager.h"
#include "world/granny/AiStateMachine.h"
#include "world/granny/GrannyClips.h"
#include "world/granny/GrannyRunAlertUIEvent.h"
#include "world/granny/GrannySoundsEvent.h"
#include "world/granny/RandomNavmeshPosition.h"

using engine::Vector3;

namespace {
constexpr float kFallBlendShapeWeight = 100.0f;
constexpr float kGetUpSampleRadius = 1.0f;

// Puts her root under the limp body, keeping the root's height and the body's world pose.
void MoveRootUnderHip(AiAgent& agent) {
    engine::Transform* root = agent.transform();
    engine::Transform* hip = agent.hipBone.get();
    if (!hip) return;
    engine::Transform* hipParent = hip->parent();
    // Unhooked first, so that moving the root does not drag the body along. With the root at (0,
    // 0, 0) and the hip at (3, 0.4, 1), the root goes to (3, 0, 1) and the hip stays where it
    // lies.
    hip->SetParent(nullptr, true);
    const Vector3 hipPos = hip->position();
    root->SetPosition({hipPos.x, root->position().y, hipPos.z});
    hip->SetParent(hipParent ? hipParent : root, true);
}
}  // namespace

void AiFallDownState::Enter(AiAgent& agent) {
    // Entering again during the lock neither restarts the timer nor replays the hurt sound.
    if (_isFallen) return;
    agent.DebugLogError(std::string("Enter->") + AiStateName(GetID()));
    if (agent.BodyMesh) agent.BodyMesh->SetBlendShapeWeight(0, kFallBlendShapeWeight);
    agent.CurrentState = AiStateEnum::Falldown;
    agent.SetAgentToStop();
    KvSoundManagerEvent::PlayOneShotRandom(GrannyClips::Hurt());
    _isFallen = true;
    // A timer left from an earlier fall would otherwise release the new lock too soon.
    _tween.Kill();
    _tween = engine::Tween::DelayedCall(&agent, kFallLockSeconds, [this] { _isFallen = false; });
    GrannySoundsEvent::StopDialogues();
    GrannyClips::PlayGameplayMusic();
    GrannyRunAlertUIEvent::SetActive(false);
}

void AiFallDownState::Update(AiAgent& agent) {
    if (_isFallen) return;
    if (!agent.hipBone || !agent.Target()) return;
    // Measured from the hip, since the limp body can come to rest away from the root.
    const float fromHip = Vector3::Distance(agent.hipBone->position(), agent.Target()->position());
    if (fromHip > agent.Config().MaxDistanceForWakeUp && !agent.IsPlayerInViewPoint()) {
        agent.DebugLogError("ChangeStateToFallToIdle");
        agent.AiStateMachine->ChangeState(AiStateEnum::FallToIdleState);
    }
}

void AiFallDownState::Exit(AiAgent& agent) {
    // Must come before RestoreStartPose, which sets poses relative to the parents: with the root
    // still at the old spot, the body would jump back there.
    MoveRootUnderHip(agent);
    if (agent.AiRagdollManager) {
        // Kinematic first, so that physics no longer moves the bodies while their pose is put
        // back.
        agent.AiRagdollManager->RagdollState(true);
        agent.AiRagdollManager->RestoreStartPose();
    }
    if (agent.AiAnimator) {
        if (engine::Animator* animator = agent.AiAnimator->AnimationComponent()) animator->SetEnabled(true);
        agent.AiAnimator->IsWalking(false, 0.4f);
    }
    engine::Transform* root = agent.transform();
    const Vector3 point =
        agent.RandomNavmeshPosition
            ? agent.RandomNavmeshPosition->GetForwardNavMeshPosition(*root, kGetUpSampleRadius)
            : root->position();
    root->SetPosition(point);
    if (agent.NavigationAgent) {
        agent.NavigationAgent->SetEnabled(true);
        agent.SetAgentToStart();
        // Her own position as the destination leaves her nothing to walk while she recovers.
        agent.NavigationAgent->SetDestination(point);
    }
    GrannySoundsEvent::ResumeDialogues();
}
