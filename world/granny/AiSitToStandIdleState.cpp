/*
 * Brings the granny from the seat to the stand point, waits DelayTime there and sends her to a new
 * waypoint. Her transform is moved directly, because AiSitState left the navigation agent
 * disabled.
 */
#include "world/granny/AiSitToStandIdleState.h"

#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"
#include "world/granny/AiAgent.h"
#include "world/granny/AiAnimator.h"
#include "world/granny/AiStateMachine.h"
#include "world/granny/AiWayPoint.h"

using engine::Vector3;

namespace {
constexpr float kReached = 0.1f;
}

void AiSitToStandIdleState::Enter(AiAgent& agent) {
    IsReachTowardsTheDestination = false;
    DelayTime = MaxDelayTime;
    if (agent.AiAnimator) agent.AiAnimator->IsWalking(false, 0.4f);
    agent.CurrentState = AiStateEnum::SitToStandIdle;
}

void AiSitToStandIdleState::Update(AiAgent& agent) {
    AiWayPoint* waypoint = agent.CurrentWaypoint.get();
    if (waypoint && waypoint->AiWaypointEnum == AiWaypointEnum::Sit && waypoint->StandPoint &&
        !IsReachTowardsTheDestination) {
        engine::Transform* t = agent.transform();
        const Vector3 goal = waypoint->StandPoint->position();
        t->SetPosition(Vector3::MoveTowards(t->position(), goal, MoveSpeed * engine::Time::deltaTime()));
        if (Vector3::Distance(t->position(), goal) < kReached) {
            agent.DebugLog("StandPosition");
            IsReachTowardsTheDestination = true;
        }
    }
    if (!IsReachTowardsTheDestination) return;
    // Starts in the same frame in which she arrives; 0.7 s at 0.02 s a frame is about 35 frames.
    DelayTime -= engine::Time::deltaTime();
    if (DelayTime > 0.0f) return;
    // The agent must be on again before Walk's Enter gives it a destination.
    if (agent.NavigationAgent) agent.NavigationAgent->SetEnabled(true);
    agent.SetAgentToStart();
    // Only now may the waypoint change: until here it supplied the stand point.
    agent.UpdateRandomWaypoint();
    agent.AiStateMachine->ChangeState(AiStateEnum::Walk);
}

void AiSitToStandIdleState::Exit(AiAgent& /*agent*/) {}
