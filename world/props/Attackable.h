/*
 * Declares a prop that takes hits through IAttackable and hands them to its physics, scaled by a
 * tunable factor.
 */
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "world/props/IAttackable.h"

class IItemPhysics;

// A prop that is knocked away when hit.
class Attackable : public engine::Behaviour, public IAttackable {
public:
    static void Reflect(engine::TypeBuilder<Attackable>& r);

    void OnStart() override;
    void OnAttack(engine::Vector3 direction, float force) override;

    // At 1 the hit's force passes through unchanged.
    float attackForceMultiplier = 1.0f;

private:
    engine::Ref<IItemPhysics> _itemPhysics;
};
