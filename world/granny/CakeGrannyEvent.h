#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace engine {
class Transform;
}

class AiWayPoint;

enum class CakeGrannyEvents : uint8_t {
    ResetOnTimer = 0,
    MoveGrannyToCake = 1,
    CakeBlasted = 2,
    ResetCakeGranny = 3,
};

// From the cake (and from the granny's chase) to the granny's side of the cake prank.
struct CakeGrannyEvent {
    CakeGrannyEvents Event{};
    engine::Ref<engine::Transform> ResetPoint;
    engine::Ref<AiWayPoint> StandPoint;
    engine::Vector3 ForceDirection;

    static void ResetOnTimer();
    static void MoveGrannyToCake(engine::Transform* resetPoint, AiWayPoint* standPoint);
    static void CakeBlasted(engine::Vector3 forceDirection);
    static void ResetCakeGranny();

private:
    static CakeGrannyEvent _e;
};
