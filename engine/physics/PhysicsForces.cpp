/*
 * Turns pushes on a body into velocity. The force methods look the body up by id, ignore missing
 * or kinematic ones, and hand a linear and an angular part to Push, which either adds them to the
 * body's pending totals or changes its velocity at once. PreStep later folds the totals into the
 * velocities of awake dynamic bodies, clears them and applies drag, and it records the velocity
 * with which each live body enters the step. Pushes made between two steps therefore add up.
 */
#include <algorithm>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {

namespace {

// Forces wait for the step; impulses and velocity changes act at once (a sleeping body is woken first).
void Push(BodyRec& b, Vector3 linear, Vector3 angular, ForceMode mode) {
    btRigidBody& rb = *b.rb;
    switch (mode) {
        // Force and torque are stored unscaled and divided by mass and inertia in PreStep, while
        // Acceleration is stored apart because it goes in without mass.
        case ForceMode::Force:
            b.force += linear;
            b.torque += angular;
            break;
        case ForceMode::Acceleration:
            b.acceleration += linear;
            b.angularAcceleration += angular;
            break;
        case ForceMode::Impulse:
            rb.activate(true);
            rb.applyCentralImpulse(ToBt(linear));
            rb.applyTorqueImpulse(ToBt(angular));
            return;
        case ForceMode::VelocityChange:
            rb.activate(true);
            // Setting a velocity directly bypasses the per-axis factors that Bullet applies to
            // impulses, so they are multiplied in here to keep locked axes still.
            rb.setLinearVelocity(rb.getLinearVelocity() + ToBt(linear) * rb.getLinearFactor());
            rb.setAngularVelocity(rb.getAngularVelocity() + ToBt(angular) * rb.getAngularFactor());
            return;
    }
    // Reached only by the two deferred modes. PreStep skips sleeping bodies, so without this wake
    // the stored push would wait until something else woke the body.
    rb.activate(true);
}

}  // namespace

void PhysicsWorld::AddForce(BodyId id, Vector3 force, ForceMode mode) {
    BodyRec* b = impl_->Body(id);
    if (b && !b->desc.isKinematic) Push(*b, force, {}, mode);
}

// The force is given in the body's own axes and turned into world axes now, so a later rotation
// does not redirect a push that is already stored.
void PhysicsWorld::AddRelativeForce(BodyId id, Vector3 force, ForceMode mode) {
    BodyRec* b = impl_->Body(id);
    if (b && !b->desc.isKinematic) Push(*b, GetBodyRotation(id) * force, {}, mode);
}

void PhysicsWorld::AddForceAtPosition(BodyId id, Vector3 force, Vector3 position, ForceMode mode) {
    BodyRec* b = impl_->Body(id);
    if (!b || b->desc.isKinematic) return;
    // The arm starts at the centre of mass, not at the transform's origin. A force of (0, 0, 10)
    // applied 2 units along x from the centre gives the torque (0, -20, 0).
    Vector3 arm = position - FromBt(b->rb->getCenterOfMassPosition());
    Push(*b, force, Vector3::Cross(arm, force), mode);
}

void PhysicsWorld::AddTorque(BodyId id, Vector3 torque, ForceMode mode) {
    BodyRec* b = impl_->Body(id);
    if (b && !b->desc.isKinematic) Push(*b, {}, torque, mode);
}

void PhysicsWorld::AddExplosionForce(BodyId id, float force, Vector3 position, float radius,
                                     float upwardsModifier, ForceMode mode) {
    BodyRec* b = impl_->Body(id);
    if (!b || b->desc.isKinematic) return;
    Vector3 com = FromBt(b->rb->getCenterOfMassPosition());
    float dist = Vector3::Distance(com, position);
    // A radius of zero or less means no limit and no falloff. Otherwise the push fades linearly:
    // at distance 4 with radius 10 the scale is 0.6, and at the edge it is 0.
    if (radius > 0.0f && dist > radius) return;
    float scale = radius > 0.0f ? 1.0f - dist / radius : 1.0f;
    // Lowering the source only tilts the direction; the falloff above still uses the real
    // position. A body 3 units to the side with a modifier of 3 is thrown at 45 degrees upwards.
    Vector3 from = position - Vector3::up() * upwardsModifier;
    Vector3 dir = (com - from).normalized();
    Push(*b, dir * (force * scale), {}, mode);
}

// Pending forces become velocity, then our drag law runs; Bullet's own damping stays at zero.
void PhysicsWorld::Impl::PreStep(float dt) {
    for (uint32_t i = 1; i < bodies.size(); ++i) {
        BodyRec& b = bodies[i];
        if (!b.alive) continue;
        btRigidBody& rb = *b.rb;
        if (b.desc.isKinematic) {
            // An unmoved kinematic body sleeps until it is moved again (MoveKinematic wakes it):
            // Bullet then neither saves its state nor updates its bounds, and nothing touching it
            // is kept awake by it.
            if (rb.getActivationState() == ISLAND_SLEEPING) {
                b.preStepVelocity = btVector3(0, 0, 0);
                continue;
            }
            // The interpolation transform holds the pose of the last step, so equality means that
            // nothing has moved the body since. Its velocities are cleared as well, or the last
            // move's speed would stay on a body at rest.
            if (rb.getWorldTransform() == rb.getInterpolationWorldTransform()) {
                rb.setLinearVelocity(btVector3(0, 0, 0));
                rb.setAngularVelocity(btVector3(0, 0, 0));
                rb.forceActivationState(ISLAND_SLEEPING);
                b.preStepVelocity = btVector3(0, 0, 0);
                continue;
            }
            // The step turns the move since the last step into a velocity (saveKinematicState).
            btVector3 lin, ang;
            btTransformUtil::calculateVelocity(rb.getInterpolationWorldTransform(), rb.getWorldTransform(),
                                               dt, lin, ang);
            b.preStepVelocity = lin;
            continue;
        }
        if (rb.getActivationState() == ISLAND_SLEEPING) {
            b.preStepVelocity = btVector3(0, 0, 0);
            continue;
        }
        btVector3 v = rb.getLinearVelocity();
        btVector3 w = rb.getAngularVelocity();
        // A force of 10 on a mass of 2 over a step of 0.02 adds 0.1 to the velocity; an
        // acceleration of 10 would add 0.2 whatever the mass.
        v += (ToBt(b.force) * rb.getInvMass() + ToBt(b.acceleration)) * dt * rb.getLinearFactor();
        w += (rb.getInvInertiaTensorWorld() * ToBt(b.torque) + ToBt(b.angularAcceleration)) * dt *
             rb.getAngularFactor();
        // A push is spent in one step, so a lasting force has to be added again before each step.
        b.force = b.acceleration = b.torque = b.angularAcceleration = Vector3{};
        // The clamp keeps strong drag from reversing the motion. Drag 2 at a step of 0.02 keeps
        // 0.96 of the velocity, while drag 100 would give a factor of -1 and stops the body
        // instead.
        v *= 1.0f - std::min(1.0f, b.desc.drag * dt);
        w *= 1.0f - std::min(1.0f, b.desc.angularDrag * dt);
        rb.setLinearVelocity(v);
        rb.setAngularVelocity(w);
        b.preStepVelocity = v;
    }
}

}  // namespace engine
