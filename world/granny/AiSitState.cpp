/*
 * Slides the granny onto a seat and keeps her there for the waypoint's StayTime. Her transform is
 * moved directly, with the navigation agent off, and the rest time starts to run once she is at
 * the sit point; then SitToStandIdle takes over.
 */
#include "world/granny/AiSitState.h"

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

void AiSitState::Enter(AiAgent& agent) {
    ReachedToTheSitPosition = false;
    agent.CurrentState = AiStateEnum::Sit;
    if (agent.AiAnimator) agent.AiAnimator->Sitting(0.5f);
    SitTime = agent.CurrentWaypoint ? agent.CurrentWaypoint->StayTime : 0.0f;
    agent.SetAgentToStop();
    // An active agent would work against the direct moves in Update. It stays off after Exit;
    // AiSitToStandIdleState or AiFallDownState::Exit turns it on again.
    if (agent.NavigationAgent) agent.NavigationAgent->SetEnabled(false);
}

void AiSitState::Update(AiAgent& agent) {
    AiWayPoint* waypoint = agent.CurrentWaypoint.get();
    if (waypoint && waypoint->AiWaypointEnum == AiWaypointEnum::Sit && waypoint->SitPoint &&
        !ReachedToTheSitPosition) {
        engine::Transform* t = agent.transform();
        const Vector3 goal = waypoint->SitPoint->position();
        // At speed 2 and a 0.02 s frame she moves 0.04 units, and MoveTowards does not overshoot
        // the seat.
        t->SetPosition(Vector3::MoveTowards(t->position(), goal, MoveSpeed * engine::Time::deltaTime()));
        if (Vector3::Distance(t->position(), goal) < kReached) {
            ReachedToTheSitPosition = true;
            agent.DebugLogError("Player ReachedToTheSitPosition");
        }
    }
    if (ReachedToTheSitPosition) SitTime -= engine::Time::deltaTime();
    if (SitTime <= 0.0f) {
        agent.DebugLog("Sitting TimeUp");
        agent.AiStateMachine->ChangeState(AiStateEnum::SitToStandIdle);
    }
}

void AiSitState::Exit(AiAgent& /*agent*/) {
    SitTime = 0.0f;
}
