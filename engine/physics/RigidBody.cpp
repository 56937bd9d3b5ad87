/*
 * Keeps a simulated body's settings as component fields and passes changes on to the matching body
 * in the physics world. Setters store the value first, so it outlasts the times when there is no
 * body, and Desc() gathers the stored values with the transform's pose. Enabling and disabling the
 * component go through the physics module, which adds or removes the body. Velocities and sleep
 * state are not stored here and are read from the world on demand. Pose belongs to both the
 * transform and the body, so the Move methods sync the two before they write.
 */
#include "engine/physics/RigidBody.h"

#include <algorithm>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

template <>
struct EnumNames<CollisionDetectionMode> {
    static constexpr std::array names{"Discrete", "Continuous", "ContinuousDynamic", "ContinuousSpeculative"};
};

namespace {
// Null when there is no physics module; callers test for that, so the component's settings can be
// edited without a running simulation.
PhysicsWorld* World() {
    PhysicsModule* m = PhysicsModule::Find();
    return m ? &m->world() : nullptr;
}
}  // namespace

// Binding setters instead of raw fields means a value written through reflection is clamped and
// forwarded like one set from code.
void RigidBody::Reflect(TypeBuilder<RigidBody>& r) {
    r.Property("mass", &RigidBody::mass, &RigidBody::SetMass)
        .Property("drag", &RigidBody::drag, &RigidBody::SetDrag)
        .Property("angularDrag", &RigidBody::angularDrag, &RigidBody::SetAngularDrag)
        .Property("useGravity", &RigidBody::useGravity, &RigidBody::SetUseGravity)
        .Property("isKinematic", &RigidBody::isKinematic, &RigidBody::SetIsKinematic)
        .Property("constraints", &RigidBody::constraints, &RigidBody::SetConstraints)
        .Property("collisionDetectionMode", &RigidBody::collisionDetectionMode,
                  &RigidBody::SetCollisionDetectionMode)
        .Method("Sleep", &RigidBody::Sleep)
        .Method("WakeUp", &RigidBody::WakeUp)
        .Method("SetIsKinematic", &RigidBody::SetIsKinematic);
}

RigidBody::~RigidBody() {
    // Covers destruction while a body still exists. If the module is already gone there is nothing
    // to remove it from.
    if (body_)
        if (PhysicsModule* m = PhysicsModule::Find()) m->RemoveBody(this);
}

BodyDesc RigidBody::Desc() const {
    BodyDesc d;
    // Pose comes from the transform, not from an existing body, so a body built from this starts
    // where the object stands now.
    d.position = transform()->position();
    d.rotation = transform()->rotation();
    d.mass = mass_;
    d.drag = drag_;
    d.angularDrag = angularDrag_;
    d.useGravity = useGravity_;
    d.isKinematic = isKinematic_;
    d.constraints = constraints_;
    d.collisionDetectionMode = collisionDetectionMode_;
    d.layer = gameObject()->layer();
    // Desc() is const, so the cast is needed to hand out a mutable pointer back to this component.
    d.userData = const_cast<RigidBody*>(this);
    d.name = gameObject()->name();
    return d;
}

void RigidBody::OnEnable() {
    if (PhysicsModule* m = PhysicsModule::Find()) m->AddBody(this);
}

void RigidBody::OnDisable() {
    if (PhysicsModule* m = PhysicsModule::Find()) m->RemoveBody(this);
}

void RigidBody::SetMass(float mass) {
    // Bullet reads a mass of 0 as immovable, so zero and negative input is raised to a tiny
    // positive mass: -3 is stored as 0.0000001.
    mass_ = std::max(mass, 1e-7f);
    if (PhysicsWorld* w = World()) w->SetMass(body_, mass_);
}
void RigidBody::SetDrag(float drag) {
    // A negative drag would speed the body up: by the drag law, -1 with a step of 0.02 gives a
    // factor of 1.02 per step.
    drag_ = std::max(drag, 0.0f);
    if (PhysicsWorld* w = World()) w->SetDrag(body_, drag_);
}
void RigidBody::SetAngularDrag(float drag) {
    angularDrag_ = std::max(drag, 0.0f);
    if (PhysicsWorld* w = World()) w->SetAngularDrag(body_, angularDrag_);
}
void RigidBody::SetUseGravity(bool use) {
    useGravity_ = use;
    if (PhysicsWorld* w = World()) w->SetUseGravity(body_, use);
}
void RigidBody::SetIsKinematic(bool kinematic) {
    // Repeating the current value costs nothing: neither the sync nor the switch below runs.
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    PhysicsModule* m = PhysicsModule::Find();
    // Without a body the flag waits in the field until Desc() is next read.
    if (!m || !body_) return;
    // Start from where the transform is now: a frozen prop may have been carried around.
    m->SyncTransforms();
    m->world().SetKinematic(body_, kinematic);
}
void RigidBody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    if (PhysicsWorld* w = World()) w->SetConstraints(body_, constraints);
}
// Changes just the FreezeRotation bits, so position freezes set earlier stay. Going through
// SetConstraints updates the field and the live body together.
void RigidBody::SetFreezeRotation(bool freeze) {
    SetConstraints(freeze ? constraints_ | RigidbodyConstraints::FreezeRotation
                          : constraints_ & ~RigidbodyConstraints::FreezeRotation);
}
void RigidBody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    collisionDetectionMode_ = mode;
    if (PhysicsWorld* w = World()) w->SetCollisionDetectionMode(body_, mode);
}

Vector3 RigidBody::velocity() const {
    PhysicsWorld* w = World();
    return w ? w->GetVelocity(body_) : Vector3{};
}
void RigidBody::SetVelocity(Vector3 v) {
    if (PhysicsWorld* w = World()) w->SetVelocity(body_, v);
}
Vector3 RigidBody::angularVelocity() const {
    PhysicsWorld* w = World();
    return w ? w->GetAngularVelocity(body_) : Vector3{};
}
void RigidBody::SetAngularVelocity(Vector3 v) {
    if (PhysicsWorld* w = World()) w->SetAngularVelocity(body_, v);
}

Vector3 RigidBody::position() const {
    PhysicsWorld* w = World();
    // The body's own pose is used when there is one; otherwise the transform answers, so a
    // disabled component still reports a position.
    return w && body_ ? w->GetBodyPosition(body_) : transform()->position();
}
void RigidBody::SetPosition(Vector3 p) {
    // Through the transform: the next sync teleports the body, and queries see it at once.
    transform()->SetPosition(p);
}
Quaternion RigidBody::rotation() const {
    PhysicsWorld* w = World();
    return w && body_ ? w->GetBodyRotation(body_) : transform()->rotation();
}
void RigidBody::SetRotation(Quaternion q) {
    transform()->SetRotation(q);
}

Vector3 RigidBody::worldCenterOfMass() const {
    PhysicsWorld* w = World();
    // Without a body there is no computed centre of mass, and the object's origin is returned
    // instead.
    return w && body_ ? w->GetWorldCenterOfMass(body_) : transform()->position();
}

void RigidBody::MovePosition(Vector3 p) {
    PhysicsModule* m = PhysicsModule::Find();
    if (!m || !body_) {
        transform()->SetPosition(p);
        return;
    }
    // Pending transform edits must reach the world before the move. Left for later, the next sync
    // would teleport the body to the old edit and undo the new target.
    m->SyncTransforms();
    m->world().MovePosition(body_, p);
    // A non-kinematic body jumps at once, so its transform has to follow here. A kinematic one
    // still has the way ahead of it in the next step, and its transform is left alone.
    if (!isKinematic_) {
        transform()->SetPosition(p);
        // Read after the write above, so that the count includes it and the module does not take
        // its own move for a new edit by the user.
        syncedChange_ = transform()->changeCount();
    }
}
void RigidBody::MoveRotation(Quaternion q) {
    PhysicsModule* m = PhysicsModule::Find();
    if (!m || !body_) {
        transform()->SetRotation(q);
        return;
    }
    // Same order as in MovePosition: sync, move, then record the transform write.
    m->SyncTransforms();
    m->world().MoveRotation(body_, q);
    if (!isKinematic_) {
        transform()->SetRotation(q);
        syncedChange_ = transform()->changeCount();
    }
}

void RigidBody::AddForce(Vector3 force, ForceMode mode) {
    // If AcceptFinite returns false, nothing is applied. The other force methods use the same
    // gate, with a label naming the argument under test.
    if (PhysicsWorld* w = World(); w && w->AcceptFinite(body_, "force", force)) w->AddForce(body_, force, mode);
}
void RigidBody::AddRelativeForce(Vector3 force, ForceMode mode) {
    if (PhysicsWorld* w = World(); w && w->AcceptFinite(body_, "force", force)) w->AddRelativeForce(body_, force, mode);
}
void RigidBody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    if (PhysicsWorld* w = World(); w && w->AcceptFinite(body_, "force", force) && w->AcceptFinite(body_, "force position", position)) w->AddForceAtPosition(body_, force, position, mode);
}
void RigidBody::AddTorque(Vector3 torque, ForceMode mode) {
    if (PhysicsWorld* w = World(); w && w->AcceptFinite(body_, "torque", torque)) w->AddTorque(body_, torque, mode);
}
void RigidBody::AddRelativeTorque(Vector3 torque, ForceMode mode) {
    // The torque is turned from body axes into world axes first. On a body turned 180 degrees
    // about Y, (1, 0, 0) is applied as (-1, 0, 0).
    if (PhysicsWorld* w = World(); w && w->AcceptFinite(body_, "torque", torque)) w->AddTorque(body_, w->GetBodyRotation(body_) * torque, mode);
}
void RigidBody::AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    PhysicsWorld* w = World();
    if (w && w->AcceptFinite(body_, "explosion position", position) &&
        w->AcceptFinite(body_, "explosion", Vector3{force, radius, upwardsModifier}))
        w->AddExplosionForce(body_, force, position, radius, upwardsModifier, mode);
}

void RigidBody::Sleep() {
    if (PhysicsWorld* w = World()) w->Sleep(body_);
}
void RigidBody::WakeUp() {
    if (PhysicsWorld* w = World()) w->WakeUp(body_);
}
bool RigidBody::IsSleeping() const {
    PhysicsWorld* w = World();
    return w && w->IsSleeping(body_);
}

HC_REGISTER_TYPE(RigidBody, Component)

}  // namespace engine
