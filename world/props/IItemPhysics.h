#pragma once

#include "engine/math/Vector3.h"

// The physics of a movable prop.
class IItemPhysics {
public:
    virtual ~IItemPhysics() = default;
    virtual void SetPhysics(bool enable) = 0;
    // A velocity change of direction × (force × forceMultiplier); callers pass unit directions.
    virtual void ApplyForce(engine::Vector3 direction, float force, float forceMultiplier) = 0;
};
