#pragma once

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

class AiWayPoint;

// The granny's patrol route: every active waypoint under it.
class AiWaypointContainer : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<AiWaypointContainer>& r);

    void OnCreate() override;

    // A free waypoint drawn uniformly and marked in use, or none (warned) when all are taken.
    AiWayPoint* GetRandomWaypoint();
    void ResetAllWaypoints();

    std::vector<engine::Ref<AiWayPoint>> waypoints;
};
