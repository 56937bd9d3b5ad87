#pragma once

#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class Transform;
}

// Marks the ball the hoop and the basketball task look for.
class BasketBall : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<BasketBall>& r);

    // The ball is higher than `hoop` (a point at the rim's height).
    bool IsAboveHoop(const engine::Transform* hoop) const;
};
