#pragma once

#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"
#include "world/props/IAttackable.h"

// Lets the cat's slap knock the granny down; the knock-down force is the ragdoll's own.
class GrannyHittable : public engine::Behaviour, public IAttackable {
public:
    static void Reflect(engine::TypeBuilder<GrannyHittable>& r);

    // Knocks her down at this object's position; `force` is not used.
    void OnAttack(engine::Vector3 direction, float force) override;
};
