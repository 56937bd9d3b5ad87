/*
 * Sends the granny after the cat at chase speed until she can attack or gives up. Each update
 * refreshes the destination, then checks the time limit, then the detection box. A cat in the box
 * leads to Attack if its height allows; otherwise a second timer runs until she returns to Walk.
 * Enter and Exit change and restore the speed, the pan and the box height as a pair.
 */
#include "world/granny/AiChaseState.h"

#include <string>

#include "engine/nav/NavMeshAgent.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"
#include "world/granny/AiAgent.h"
#include "world/granny/AiAgentConfigSO.h"
#include "world/granny/AiAnimator.h"
#include "world/granny/AiDetectionHelper.h"
#include "world/granny/AiStateMachine.h"
#include "world/granny/CakeGrannyEvent.h"
#include "world/granny/GrannyClips.h"
#include "world/granny/GrannyRunAlertUIEvent.h"
#include "world/granny/HumanIK.h"

namespace {
// The chase is over: the cake comes back, the play music returns and the alert goes.
void EndChase() {
    CakeGrannyEvent::ResetCakeGranny();
    GrannyClips::PlayGameplayMusic();
    GrannyRunAlertUIEvent::SetActive(false);
}
}  // namespace

void AiChaseState::Enter(AiAgent& agent) {
    agent.DebugLogError(std::string("Enter->") + AiStateName(GetID()));
    if (agent.NavigationAgent) agent.NavigationAgent->speed = agent.Config().ChaseSpeed;
    if (agent.AiDetectionHelper) agent.AiDetectionHelper->SetBoxYSizeForChaseState();
    agent.CurrentState = AiStateEnum::Chase;
    agent.SetAgentToStart();
    if (agent.AiAnimator) {
        agent.AiAnimator->IsWalking(true, 0.4f);
        agent.AiAnimator->HoldingFryPan(true, 0.4f);
    }
    agent.ShowFryPan(true);
    // The same state object serves every chase, so both timers start again here.
    ChaseTime = 0.0f;
    BackToNormalStateTimer = 0.0f;
}

void AiChaseState::Update(AiAgent& agent) {
    const float dt = engine::Time::deltaTime();
    ChaseTime += dt;
    if (agent.NavigationAgent && agent.Target())
        agent.NavigationAgent->SetDestination(agent.Target()->position());
    if (ChaseTime >= agent.Config().ChaseTimeMax) {
        // Drawn before the change, so that Walk is entered with the new waypoint.
        agent.UpdateRandomWaypoint();
        agent.AiStateMachine->ChangeState(AiStateEnum::Walk);
        EndChase();
        // The machine has already left this state, so the range check below must not run and
        // switch it again.
        return;
    }
    if (!agent.AiDetectionHelper || !agent.AiDetectionHelper->IsPlayerInRange()) return;
    agent.DebugLog("Is Player In Range");
    agent.SetAgentToStop();
    if (agent.AiAnimator) agent.AiAnimator->IsWalking(false, 0.4f);
    if (agent.CanAttackFromHeight()) {
        agent.DebugLog("Can Attack From Height");
        agent.AiStateMachine->ChangeState(AiStateEnum::Attack);
        return;
    }
    agent.DebugLog("Can NOT Attack From Height");
    // Counts only frames with the cat in the box but out of reach in height, and is not cleared in
    // between: three spells of 1 second add up to the limit of 3.
    BackToNormalStateTimer += dt;
    if (agent.HumanIK) agent.HumanIK->SmoothlyLearpTheCurrentLookWeight(true);
    if (BackToNormalStateTimer >= BackToNormalStateMaxTime) {
        agent.AiStateMachine->ChangeState(AiStateEnum::Walk);
        EndChase();
    }
}

// Also runs on the way to Attack, where the alert and the chase music should go on. EndChase is
// therefore called only on the two paths back to Walk.
void AiChaseState::Exit(AiAgent& agent) {
    if (agent.NavigationAgent) agent.NavigationAgent->speed = agent.Config().NormalSpeed;
    ChaseTime = 0.0f;
    if (agent.AiAnimator) agent.AiAnimator->HoldingFryPan(false, 0.4f);
    agent.ShowFryPan(false);
    if (agent.AiDetectionHelper) agent.AiDetectionHelper->SetBoxSizeYtoNormalPosition();
}
