#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "world/granny/AiStateEnum.h"

namespace engine {
class Transform;
}

// A patrol point: its position is where she walks to, its forward the facing she turns to.
class AiWayPoint : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<AiWayPoint>& r);

    // The sit and stand points matter only at a sit waypoint.
    bool ShowRequiredValues() const { return AiWaypointEnum == ::AiWaypointEnum::Sit; }

    ::AiWaypointEnum AiWaypointEnum = ::AiWaypointEnum::Idle;
    engine::Ref<engine::Transform> SitPoint;
    engine::Ref<engine::Transform> StandPoint;
    float StayTime = 0.0f;
    // Held by a granny as her current waypoint.
    bool InUse = false;
};
