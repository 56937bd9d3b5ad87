#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class Transform;
}

// Turns its object smoothly towards a target within yaw and pitch limits, after animation.
class SmoothLimitedRotation : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<SmoothLimitedRotation>& r);

    void OnLateUpdate() override;

    engine::Ref<engine::Transform> target;
    float rotationSpeed = 5.0f;
    engine::Vector2 yawLimits{-90.0f, 90.0f};
    engine::Vector2 pitchLimits{-45.0f, 45.0f};
};
