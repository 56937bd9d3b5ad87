#pragma once

#include "engine/math/Vector3.h"

// Anything the cat's slap or a weapon can hit.
class IAttackable {
public:
    virtual ~IAttackable() = default;
    virtual void OnAttack(engine::Vector3 direction, float force) = 0;
};
