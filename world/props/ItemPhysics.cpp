/*
 * Switches a prop between frozen and live and passes shoves from prop to prop. SetUp finds the
 * body and collider, so SetPhysics and ApplyForce have no effect before it. A live prop's
 * collision calls ApplyForce on the other prop, which goes live and can shove others in turn.
 */
#include "world/props/ItemPhysics.h"

#include <algorithm>

#include "core/utilities/KvUtilities.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"

void ItemPhysics::Reflect(engine::TypeBuilder<ItemPhysics>& r) {
    r.Field("disableColliderObject", &ItemPhysics::disableColliderObject)
        .Field("collisionForceMultiplier", &ItemPhysics::collisionForceMultiplier)
        .Method("StartManually", &ItemPhysics::StartManually);
}

void ItemPhysics::OnStart() {
    SetUp();
}

void ItemPhysics::StartManually() {
    SetUp();
}

void ItemPhysics::SetUp() {
    // A piece started by hand may still get its OnStart later; a second pass would freeze it again
    // while it is live.
    if (_started) return;
    _rb = GetComponent<engine::RigidBody>();
    if (_rb) {
        _rb->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
        _rb->SetIsKinematic(true);
    }
    KvUtilities::TryGetComponent(transform(), _col);
    _started = true;
}

void ItemPhysics::SetPhysics(bool enable) {
    if (!_rb || !_col) return;
    _checkCollisions = enable;
    _rb->SetIsKinematic(!enable);
    if (disableColliderObject) {
        _col->gameObject()->SetActive(enable);
    } else {
        _col->SetEnabled(enable);
    }
}

void ItemPhysics::ApplyForce(engine::Vector3 direction, float force, float forceMultiplier) {
    if (!_rb) return;
    // Must come first, because a kinematic body does not respond to forces.
    SetPhysics(true);
    _rb->AddForce(direction * (force * forceMultiplier), engine::ForceMode::VelocityChange);
}

bool ItemPhysics::HasApplied(const ItemPhysics* other) const {
    return std::any_of(_appliedPhysicsItems.begin(), _appliedPhysicsItems.end(),
                       [other](const engine::Ref<ItemPhysics>& p) { return p.get() == other; });
}

void ItemPhysics::OnCollisionEnter(const engine::Collision& collision) {
    if (!_checkCollisions) return;
    auto* other =
        dynamic_cast<ItemPhysics*>(KvUtilities::TryGetComponent<IItemPhysics>(collision.transform.get()));
    // A hit object found through its parents may lead back to this prop.
    if (!other || other == this || HasApplied(other)) return;
    // The other prop is marked before it wakes, so its own callback for this touch finds the pair
    // and does not shove back.
    other->_appliedPhysicsItems.emplace_back(this);
    const engine::Vector3 line = (other->transform()->position() - transform()->position()).normalized();
    // An impulse of 2 with a multiplier of 3 changes the other prop's velocity by 6.
    other->ApplyForce(line, collision.impulse.magnitude(), collisionForceMultiplier);
    _appliedPhysicsItems.emplace_back(other);
}

HC_REGISTER_TYPE(ItemPhysics, engine::Behaviour)
