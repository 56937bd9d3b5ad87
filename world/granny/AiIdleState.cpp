/*
 * Runs the granny's stop at a waypoint. Update first lets the agent cover the last stretch, then
 * turns her to the waypoint's facing; a sit waypoint leads to Sit, another one to Walk when the
 * rest time is over.
 */
#include "world/granny/AiIdleState.h"

#include "engine/math/Quaternion.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"
#include "world/granny/AiAgent.h"
#include "world/granny/AiAgentConfigSO.h"
#include "world/granny/AiAnimator.h"
#include "world/granny/AiStateMachine.h"
#include "world/granny/AiWayPoint.h"

using engine::Quaternion;

namespace {
// Tighter than the 0.2 at which AiWalkState hands over, so the agent is still moving when this
// state begins.
constexpr float kAtWaypoint = 0.1f;

// One step of turning to the waypoint's facing; true once within a degree of it.
bool TurnToFacing(AiAgent& agent, const AiWayPoint& waypoint) {
    engine::Transform* t = agent.transform();
    const Quaternion goal = Quaternion::LookRotation(waypoint.transform()->forward(), engine::Vector3::up());
    // Covers a share of the remaining angle each frame: at speed 5 and a 0.02 s frame that is 0.1,
    // so 90 degrees become 81. The turn slows as it nears the goal, hence the tolerance below.
    const Quaternion turned =
        Quaternion::Slerp(t->rotation(), goal, engine::Time::deltaTime() * agent.Config().RotationSpeed);
    t->SetRotation(turned);
    return Quaternion::Angle(turned, goal) < 1.0f || Quaternion::Dot(turned, goal) > 0.999999f;
}
}  // namespace

void AiIdleState::Enter(AiAgent& agent) {
    IsRotationComplete = false;
    agent.CurrentState = AiStateEnum::Idle;
    if (agent.AiAnimator) agent.AiAnimator->IsWalking(false, 0.4f);
    IdleTime = agent.CurrentWaypoint ? agent.CurrentWaypoint->StayTime : 0.0f;
}

void AiIdleState::Update(AiAgent& agent) {
    if (agent.NavigationAgent && agent.NavigationAgent->remainingDistance() >= kAtWaypoint) return;
    agent.SetAgentToStop();
    AiWayPoint* waypoint = agent.CurrentWaypoint.get();
    if (!waypoint) return;
    if (!IsRotationComplete && TurnToFacing(agent, *waypoint)) {
        agent.DebugLog("RotationComplete");
        IsRotationComplete = true;
    }
    if (waypoint->AiWaypointEnum == AiWaypointEnum::Sit) {
        if (IsRotationComplete) agent.AiStateMachine->ChangeState(AiStateEnum::Sit);
        // Exit has zeroed IdleTime by now, so falling through would send her walking at once.
        return;
    }
    IdleTime -= engine::Time::deltaTime();
    if (IdleTime <= 0.0f) {
        // The waypoint is picked before the change because AiWalkState::Enter reads it for its
        // destination.
        agent.UpdateRandomWaypoint();
        agent.AiStateMachine->ChangeState(AiStateEnum::Walk);
    }
}

void AiIdleState::Exit(AiAgent& /*agent*/) {
    IdleTime = 0.0f;
}
