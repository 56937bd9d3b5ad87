/*
 * Forwards each operation to the rigid body in rb through one checked accessor, so a missing body
 * shows up as an exception rather than a null dereference.
 */
#include "framework/kits/KvRigidbodyBase.h"

#include <stdexcept>

#include "framework/kits/KvProjectileExtensions.h"

void KvRigidbodyBase::Reflect(engine::TypeBuilder<KvRigidbodyBase>& r) {
    r.Field("rb", &KvRigidbodyBase::rb)
        .Method("ResetVelocity", &KvRigidbodyBase::ResetVelocity)
        .Method("SetKinematic", &KvRigidbodyBase::SetKinematic);
}

// Throws std::logic_error while rb is unset; going through here is what lets the other methods
// skip a null test.
engine::RigidBody& KvRigidbodyBase::Body() const {
    if (!rb) throw std::logic_error("KvRigidbodyBase has no rigid body");
    return *rb;
}

void KvRigidbodyBase::AddForce(engine::Vector3 force, engine::ForceMode mode) {
    Body().AddForce(force, mode);
}

// Clears the linear velocity only; a spin such as the one a launch from above adds is not touched
// here.
void KvRigidbodyBase::ResetVelocity() {
    Body().SetVelocity(engine::Vector3::zero());
}

void KvRigidbodyBase::SetVelocity(engine::Vector3 velocity) {
    Body().SetVelocity(velocity);
}

void KvRigidbodyBase::SetKinematic(bool state) {
    Body().SetIsKinematic(state);
}

engine::Vector3 KvRigidbodyBase::GetVelocity() {
    return Body().velocity();
}

// The target is tested before the body, so a null target gives std::invalid_argument even when rb
// is unset too. A launch from above also leaves the body non-kinematic.
void KvRigidbodyBase::LaunchProjectile(engine::Transform* targetTransform, float reachTime) {
    if (!targetTransform) throw std::invalid_argument("LaunchProjectile needs a target");
    KvProjectileExtensions::LaunchProjectile(Body(), *targetTransform, reachTime);
}

HC_REGISTER_TYPE(KvRigidbodyBase, engine::Behaviour)
