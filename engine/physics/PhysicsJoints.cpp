/*
 * Creates, destroys and checks cone-twist joints kept in reusable slots. Creation builds one frame
 * per body from the same world pose, then stores the constraint in a freed or new slot and adds it
 * to the Bullet world. An id pairs the slot index with a generation, which changes on destruction
 * so that old ids stop matching.
 */
#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {

namespace {

// A frame whose X is the twist axis and Y the swing axis, as Bullet's cone-twist joint expects.
btMatrix3x3 JointBasis(Vector3 axis, Vector3 swing) {
    btVector3 x = ToBt(axis.normalized());
    if (x.length2() < 1e-8f) x = btVector3(1, 0, 0);
    btVector3 y = ToBt(swing);
    // Removes the part of the swing axis that lies along x: with x (1, 0, 0), a swing of (1, 1, 0)
    // becomes (0, 1, 0). A swing parallel to x leaves nothing, and then any perpendicular will do.
    y -= x * x.dot(y);
    if (y.length2() < 1e-8f) {
        btVector3 unused;
        btPlaneSpace1(x, y, unused);
    }
    y.normalize();
    btVector3 z = x.cross(y);
    // The constructor takes rows, so this order makes x, y and z the columns.
    return btMatrix3x3(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
}

}  // namespace

JointId PhysicsWorld::CreateConeTwistJoint(const ConeTwistJointDesc& desc) {
    Impl& w = *impl_;
    BodyRec* a = w.Body(desc.body);
    if (!a) return {};
    // An id that finds no body leaves b null, which ties the joint to the world through Bullet's
    // fixed body.
    BodyRec* b = w.Body(desc.connectedBody);
    if (b == a) return {};
    // Frames are relative to each body's centre of mass; B's is placed so the joint starts at rest.
    btTransform frameA(JointBasis(desc.axis, desc.swingAxis), ToBt(desc.anchor - a->comOffset));
    btTransform worldFrame = a->rb->getWorldTransform() * frameA;
    btRigidBody& rbB = b ? *b->rb : btTypedConstraint::getFixedBody();
    btTransform frameB = b ? b->rb->getWorldTransform().inverse() * worldFrame : worldFrame;
    auto joint = std::make_unique<btConeTwistConstraint>(*a->rb, rbB, frameA, frameB);
    // Bullet's twist limit is symmetric, so the larger magnitude wins: limits of -20 and 70 allow
    // 70 degrees both ways.
    float twist = std::max(std::fabs(desc.lowTwistLimit), std::fabs(desc.highTwistLimit));
    joint->setLimit(std::max(desc.swing1Limit, 0.0f) * Mathf::Deg2Rad,
                    std::max(desc.swing2Limit, 0.0f) * Mathf::Deg2Rad, twist * Mathf::Deg2Rad);

    uint32_t i = 0;
    if (!w.freeJoints.empty()) {
        i = w.freeJoints.back();
        w.freeJoints.pop_back();
    } else {
        i = static_cast<uint32_t>(w.joints.size());
        w.joints.emplace_back();
    }
    JointRec& j = w.joints[i];
    j.alive = true;
    j.bodyA = desc.body.index;
    j.bodyB = b ? desc.connectedBody.index : 0;
    j.constraint = std::move(joint);
    w.world->addConstraint(j.constraint.get(), !desc.enableCollision);
    a->rb->activate(true);
    if (b) b->rb->activate(true);
    return {i, j.generation};
}

void PhysicsWorld::DestroyJoint(JointId id) {
    Impl& w = *impl_;
    if (!IsValid(id)) return;
    JointRec& j = w.joints[id.index];
    // The world holds a plain pointer to the constraint, so it must let go before the constraint
    // is freed.
    w.world->removeConstraint(j.constraint.get());
    j.constraint.reset();
    j.alive = false;
    // On wrap-around the generation goes to 1, skipping 0.
    j.generation = j.generation + 1 == 0 ? 1 : j.generation + 1;
    w.freeJoints.push_back(id.index);
}

bool PhysicsWorld::IsValid(JointId id) const {
    const Impl& w = *impl_;
    return id.index != 0 && id.index < w.joints.size() && w.joints[id.index].alive &&
           w.joints[id.index].generation == id.generation;
}

}  // namespace engine
