/*
 * Bundles a position, rotation and scale so that a whole pose travels as one value.
 */
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

// A local pose. All zero until first filled.
struct TransformData {
    engine::Vector3 position{0, 0, 0};
    // Not the identity rotation, whose w would be 1.
    engine::Quaternion rotation{0, 0, 0, 0};
    engine::Vector3 scale{0, 0, 0};

    TransformData() = default;
    TransformData(engine::Vector3 position, engine::Quaternion rotation, engine::Vector3 scale)
        : position(position), rotation(rotation), scale(scale) {}
};
