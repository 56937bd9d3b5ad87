/*
 * Sends the granny to her current waypoint and hands over to Idle on arrival. Enter sets the
 * destination while the agent is stopped, then releases it and starts the walk animation.
 */
#include "world/granny/AiWalkState.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/object/Transform.h"
#include "world/granny/AiAgent.h"
#include "world/granny/AiAnimator.h"
#include "world/granny/AiStateMachine.h"
#include "world/granny/AiWayPoint.h"

namespace {
// Idle takes over at this distance without stopping the agent, which rolls on to within 0.1.
constexpr float kArrived = 0.2f;
}

void AiWalkState::Enter(AiAgent& agent) {
    agent.CurrentState = AiStateEnum::Walk;
    agent.SetAgentToStop();
    if (agent.NavigationAgent && agent.CurrentWaypoint) {
        agent.NavigationAgent->SetDestination(agent.CurrentWaypoint->transform()->position());
    }
    agent.SetAgentToStart();
    if (agent.AiAnimator) agent.AiAnimator->IsWalking(true, 0.4f);
}

void AiWalkState::Update(AiAgent& agent) {
    if (!agent.NavigationAgent) return;
    if (agent.NavigationAgent->remainingDistance() < kArrived)
        agent.AiStateMachine->ChangeState(AiStateEnum::Idle);
}

void AiWalkState::Exit(AiAgent& /*agent*/) {}
