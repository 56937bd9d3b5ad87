/*
 * Turns a hit into a shove through the IItemPhysics looked up once at start; a prop without one
 * ignores hits.
 */
#include "world/props/Attackable.h"

#include "core/utilities/KvUtilities.h"
#include "world/props/IItemPhysics.h"

void Attackable::Reflect(engine::TypeBuilder<Attackable>& r) {
    r.Field("attackForceMultiplier", &Attackable::attackForceMultiplier);
}

void Attackable::OnStart() {
    KvUtilities::TryGetComponent(transform(), _itemPhysics);
}

void Attackable::OnAttack(engine::Vector3 direction, float force) {
    // ApplyForce expects a unit direction, so strength comes from force alone.
    if (_itemPhysics) _itemPhysics->ApplyForce(direction.normalized(), force, attackForceMultiplier);
}

HC_REGISTER_TYPE(Attackable, engine::Behaviour)
