/*
 * Connects a collider component to the physics module and gives navigation its world pose.
 * Enabling and disabling add it to and remove it from the module. Trigger and material changes go
 * straight to the world, while size and centre changes mark the shape dirty and leave the rebuild
 * to the module.
 */
#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/nav/NavGeometry.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/RigidBody.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void Collider::Reflect(TypeBuilder<Collider>& r) {
    r.Property("isTrigger", &Collider::isTrigger, &Collider::SetIsTrigger)
        .Property("center", &Collider::center, &Collider::SetCenter)
        .Property("navigationStatic", &Collider::navigationStatic, &Collider::SetNavigationStatic)
        .Field("friction", &Collider::friction_)
        .Field("bounciness", &Collider::bounciness_);
}

Collider::~Collider() {
    // Also when waiting to be rebuilt (no world collider now): the module still lists it.
    if (PhysicsModule* m = PhysicsModule::Find()) m->RemoveCollider(this);
}

void Collider::OnEnable() {
    if (PhysicsModule* m = PhysicsModule::Find()) m->AddCollider(this);
}

void Collider::OnDisable() {
    if (PhysicsModule* m = PhysicsModule::Find()) m->RemoveCollider(this);
}

void Collider::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    if (PhysicsModule* m = PhysicsModule::Find()) m->world().SetColliderTrigger(collider_, trigger);
}

void Collider::SetCenter(Vector3 c) {
    center_ = c;
    ShapeChanged();
}

void Collider::SetMaterial(float friction, float bounciness) {
    friction_ = friction;
    bounciness_ = bounciness;
    if (PhysicsModule* m = PhysicsModule::Find())
        m->world().SetColliderMaterial(collider_, friction, bounciness);
}

void Collider::ShapeChanged() {
    // The flag says what changed and the written list says where to look; a transform already on
    // the list is not added again, so several setters in a row share one entry.
    shapeDirty_ = true;
    transform()->NoteWrite();
}

RigidBody* Collider::attachedRigidbody() const {
    // While simulated, the answer is the body the world collider was made on, not a fresh search
    // of the parents.
    if (collider_) return boundBody_.get();
    // Not simulated now: the body it would join.
    for (const Transform* t = transform(); t; t = t->parent()) {
        // The walk starts at the collider's own object, so a body there wins over one on a parent.
        if (auto* b = t->gameObject()->GetComponent<RigidBody>()) return b;
    }
    return nullptr;
}

void Collider::GetBounds(Vector3& min, Vector3& max) const {
    // Set before the early return, so the caller gets a zero box instead of its old values.
    min = max = Vector3{};
    PhysicsModule* m = PhysicsModule::Find();
    if (!m || !collider_) return;
    // Pending transform writes must reach the world first, or the box would describe the old pose.
    m->SyncTransforms();
    m->world().GetColliderBounds(collider_, min, max);
}

bool Collider::contributesToNavMesh() const {
    if (!navigationStatic_ || isTrigger_) return false;
    const RigidBody* body = attachedRigidbody();
    return !body || body->isKinematic();
}

void Collider::CollectNavGeometry(NavGeometry& out) const {
    const Transform* t = transform();
    Vector3 scale = t->lossyScale();
    Quaternion rotation = t->rotation();
    // Scaled, then rotated: centre (0, 1, 0) at scale 2 without rotation lifts the shape by 2.
    // AddNavShape must not add the centre again.
    Vector3 position = t->position() + rotation * Vector3::Scale(center_, scale);
    AddNavShape(out, position, rotation, scale);
}

HC_REGISTER_TYPE(Collider, Component)

}  // namespace engine
