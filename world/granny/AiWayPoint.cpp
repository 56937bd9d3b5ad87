/*
 * Registers the waypoint and its fields for reflection; AiIdleState, AiSitState,
 * AiSitToStandIdleState and AiWalkState read them through the agent's CurrentWaypoint.
 */
#include "world/granny/AiWayPoint.h"

#include "engine/object/Transform.h"

void AiWayPoint::Reflect(engine::TypeBuilder<AiWayPoint>& r) {
    r.Field("AiWaypointEnum", &AiWayPoint::AiWaypointEnum)
        .Field("SitPoint", &AiWayPoint::SitPoint)
        .Field("StandPoint", &AiWayPoint::StandPoint)
        .Field("StayTime", &AiWayPoint::StayTime)
        .Field("InUse", &AiWayPoint::InUse);
}

HC_REGISTER_TYPE(AiWayPoint, engine::Component)
