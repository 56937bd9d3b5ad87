/*
 * Keeps the engine's body and collider records matched with Bullet objects. BuildShape makes a
 * collider's shape, which then joins its body's compound or, for static colliders and triggers,
 * gets a collision object of its own. RebuildCompound is the centre of the body side: it
 * recomputes the centre of mass, then refreshes pose, mass, continuous detection and filter from
 * the result. Records refer to each other by index with 0 meaning none, while ids from outside
 * also carry a generation. Filters and ignore counts sit on the Bullet objects, so they must be
 * brought up to date when those change.
 */
#include "engine/physics/detail/WorldImpl.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kMinInertia = 1e-4f;

btVector3 Clamp(const btVector3& p, const btVector3& mn, const btVector3& mx) {
    return {std::clamp(p.x(), mn.x(), mx.x()), std::clamp(p.y(), mn.y(), mx.y()),
            std::clamp(p.z(), mn.z(), mx.z())};
}

// Weight for the centre of mass, taken from the bounding box and not the true volume: a sphere of
// radius 0.5 counts as 1, not about 0.52. The floor keeps the total above zero even when the
// shapes are flat.
float ChildVolume(const btCollisionShape& s) {
    btVector3 mn, mx;
    s.getAabb(btTransform::getIdentity(), mn, mx);
    btVector3 e = mx - mn;
    return std::max(e.x() * e.y() * e.z(), 1e-6f);
}

}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    // Both sides must accept each other. A group of 0, given to triggers and to bodies without
    // solid colliders, fails here at once.
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
        return false;
    auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
    auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
    // Neither of two static or kinematic objects can be pushed, so their contacts would leave the
    // solver nothing to do.
    return !(a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject());
}

PhysicsWorld::Impl::Impl() {
    // The dispatcher and the world keep raw pointers to the parts passed to them, so those parts
    // must be built first and outlive their users.
    config = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
    broadphase = std::make_unique<btDbvtBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                      config.get());
    world->setGravity(gravity);
    // Only active objects get their bounds refreshed each step; whatever moves a static or sleeping
    // object refreshes its bounds there (updateSingleAabb, or removal and re-adding).
    world->setForceUpdateAllAabbs(false);
    // A custom callback replaces Bullet's own group and mask test, which is why PairFilter makes
    // that test itself.
    broadphase->getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter);
    // One mask per layer; with all bits set, every layer collides with every other until the
    // matrix is changed.
    matrix.fill(0xFFFFFFFFu);
}

PhysicsWorld::Impl::~Impl() {
    // Constraints refer to bodies, so they go first. Everything must leave the Bullet world while
    // the objects still exist, because the world does not own them.
    for (auto& j : joints)
        if (j.alive) world->removeConstraint(j.constraint.get());
    for (auto& c : colliders)
        if (c.alive) RemoveColliderObject(c);
    for (auto& b : bodies)
        if (b.alive) RemoveBodyFromWorld(b);
}

BodyRec* PhysicsWorld::Impl::Body(BodyId id) {
    // Slot 0 is kept for "none". The generation turns away an old id whose slot has been used
    // again: with slot 5 now at generation 3, an id of index 5 and generation 2 finds nothing.
    if (id.index == 0 || id.index >= bodies.size()) return nullptr;
    BodyRec& b = bodies[id.index];
    return b.alive && b.generation == id.generation ? &b : nullptr;
}
const BodyRec* PhysicsWorld::Impl::Body(BodyId id) const {
    return const_cast<Impl*>(this)->Body(id);
}

ColliderRec* PhysicsWorld::Impl::Collider(ColliderId id) {
    if (id.index == 0 || id.index >= colliders.size()) return nullptr;
    ColliderRec& c = colliders[id.index];
    return c.alive && c.generation == id.generation ? &c : nullptr;
}
const ColliderRec* PhysicsWorld::Impl::Collider(ColliderId id) const {
    return const_cast<Impl*>(this)->Collider(id);
}

void PhysicsWorld::Impl::BuildShape(ColliderRec& c) {
    const ShapeDesc& d = c.desc.shape;
    ShapeHolder& h = c.shape;
    // This destroys the old shape, so a Bullet object that used it must be given the new one
    // before it is used again. RebuildCompound and RefreshColliderObject do that.
    h = ShapeHolder{};
    // A concave mesh cannot move: on a body it becomes its convex hull.
    bool concave = d.type == ShapeType::TriangleMesh && c.body == 0 && d.indices.size() >= 3;
    switch (d.type) {
        case ShapeType::Box: {
            // Half extents with a floor, so a flat box keeps some thickness: size (2, 0, 1)
            // becomes (1, 0.001, 0.5).
            Vector3 e = Vector3::Max(d.size * 0.5f, Vector3{1e-3f, 1e-3f, 1e-3f});
            auto box =
                std::make_unique<btBoxShape>(btVector3(std::fabs(e.x), std::fabs(e.y), std::fabs(e.z)));
            // Bullet keeps the outer size; a margin above the half extent would turn the core inside out.
            box->setMargin(
                std::min(0.04f, 0.5f * std::min({std::fabs(e.x), std::fabs(e.y), std::fabs(e.z)})));
            h.shape = std::move(box);
            break;
        }
        case ShapeType::Sphere:
            h.shape = std::make_unique<btSphereShape>(std::max(d.radius, 1e-3f));
            break;
        case ShapeType::Capsule: {
            float r = std::max(d.radius, 1e-3f);
            // Bullet wants the length of the cylinder without its caps: height 2 and radius 0.5
            // give 1. A height below twice the radius gives 0, which leaves a sphere.
            float cyl = std::max(d.height - 2.0f * r, 0.0f);
            // 0 lies along X and 2 along Z; any other value falls through to Y.
            if (d.direction == 0)
                h.shape = std::make_unique<btCapsuleShapeX>(r, cyl);
            else if (d.direction == 2)
                h.shape = std::make_unique<btCapsuleShapeZ>(r, cyl);
            else
                h.shape = std::make_unique<btCapsuleShape>(r, cyl);
            break;
        }
        case ShapeType::ConvexMesh:
        case ShapeType::TriangleMesh: {
            for (Vector3 v : d.vertices) h.vertices.push_back(ToBt(v));
            // A mesh without vertices still gets a tiny sphere, so later code has a shape to work
            // with and vertices[0] below is not read from an empty array.
            if (h.vertices.empty()) {
                h.shape = std::make_unique<btSphereShape>(1e-3f);
                break;
            }
            if (concave) {
                // Indices that do not fill a whole triangle are cut off: 8 indices keep 6, which
                // is two triangles.
                h.indices.assign(d.indices.begin(),
                                 d.indices.end() - static_cast<long>(d.indices.size() % 3));
                // Keeps Bullet from reading past the vertices: index 12 with 10 vertices becomes
                // 9.
                for (int& i : h.indices) i = std::clamp(i, 0, static_cast<int>(h.vertices.size()) - 1);
                // Bullet reads both arrays in place, so they live in the holder beside the mesh
                // and must not be resized while the shape exists.
                h.mesh = std::make_unique<btTriangleIndexVertexArray>(
                    static_cast<int>(h.indices.size() / 3), h.indices.data(),
                    3 * static_cast<int>(sizeof(int)), static_cast<int>(h.vertices.size()),
                    h.vertices[0].m_floats, static_cast<int>(sizeof(btVector3)));
                h.shape = std::make_unique<btBvhTriangleMeshShape>(h.mesh.get(), true);
            } else {
                // Unlike the triangle mesh, the hull copies its points and does not depend on the
                // holder's array afterwards.
                auto hull = std::make_unique<btConvexHullShape>(h.vertices[0].m_floats,
                                                                static_cast<int>(h.vertices.size()),
                                                                static_cast<int>(sizeof(btVector3)));
                hull->optimizeConvexHull();
                h.shape = std::move(hull);
            }
            break;
        }
    }
}

btTransform PhysicsWorld::Impl::BodyFrame(const BodyRec& b) const {
    // Bullet's pose sits at the centre of mass, while the engine's frame is the object's origin.
    // Multiplying on the right turns the offset with the body. Unrotated, with offset (0, 1, 0)
    // and Bullet's pose at y = 5, the origin is at y = 4.
    return b.rb->getWorldTransform() * btTransform(btQuaternion::getIdentity(), ToBt(-b.comOffset));
}

void PhysicsWorld::Impl::WakeKinematic(BodyRec& b) {
    // Bullet skips pairs in which both objects sleep, so a kinematic body moved while asleep could
    // pass through sleeping ones without effect.
    if (b.desc.isKinematic && b.rb->getActivationState() == ISLAND_SLEEPING)
        b.rb->forceActivationState(DISABLE_DEACTIVATION);
}

void PhysicsWorld::Impl::SetBodyFrame(BodyRec& b, const btTransform& t) {
    WakeKinematic(b);
    btTransform com = t * btTransform(btQuaternion::getIdentity(), ToBt(b.comOffset));
    b.rb->setWorldTransform(com);
    // Bullet takes a kinematic body's velocity from the gap between these two poses. Setting both
    // makes this a teleport that leaves no speed behind.
    b.rb->setInterpolationWorldTransform(com);
    if (b.rb->getBroadphaseHandle()) world->updateSingleAabb(b.rb.get());
    SyncAttachedObjects(b);
}

// Unlike SetBodyFrame, this leaves the interpolation pose where it was, so the next step sees the
// distance as motion: 0.1 units in a step of 0.02 s is a velocity of 5, which is passed on to what
// the body meets.
void PhysicsWorld::Impl::MoveKinematic(BodyRec& b, const btTransform& frame) {
    WakeKinematic(b);
    b.rb->setWorldTransform(frame * btTransform(btQuaternion::getIdentity(), ToBt(b.comOffset)));
    if (b.rb->getBroadphaseHandle()) world->updateSingleAabb(b.rb.get());
    SyncAttachedObjects(b);
}

void PhysicsWorld::Impl::RebuildCompound(uint32_t body) {
    BodyRec& b = bodies[body];
    // Must be read before comOffset changes below. SetBodyFrame then puts the object's origin back
    // in the same place even though the centre of mass has moved.
    btTransform frame = BodyFrame(b);
    while (b.compound->getNumChildShapes() > 0)
        b.compound->removeChildShapeByIndex(b.compound->getNumChildShapes() - 1);
    for (uint32_t ci : b.children) colliders[ci].childIndex = -1;
    b.children.clear();

    Vector3 weighted;
    float total = 0.0f;
    for (uint32_t ci : b.colliders) {
        ColliderRec& c = colliders[ci];
        // Triggers have their own collision objects, so they add neither shape nor weight to the
        // body.
        if (!c.desc.enabled || c.desc.isTrigger) continue;
        float vol = ChildVolume(*c.shape.shape);
        weighted += (c.desc.position + c.desc.rotation * c.desc.shape.center) * vol;
        total += vol;
        b.children.push_back(ci);
    }
    // Volumes 1 at x = 0 and 3 at x = 4 give an offset of x = 3. With no solid colliders the
    // centre is the object's origin.
    b.comOffset = total > 0.0f ? weighted / total : Vector3{};
    // Bullet takes the shape's origin as the centre of mass, so the children are shifted back by
    // the offset: in that example they land at x = -3 and x = 1.
    btTransform shift(btQuaternion::getIdentity(), ToBt(-b.comOffset));
    // Compound child i must be b.children[i], because ColliderAt uses Bullet's child index to look
    // up the collider.
    for (size_t i = 0; i < b.children.size(); ++i) {
        ColliderRec& c = colliders[b.children[i]];
        btTransform local = shift * ToBt(c.desc.position, c.desc.rotation) *
                            btTransform(btQuaternion::getIdentity(), ToBt(c.desc.shape.center));
        b.compound->addChildShape(local, c.shape.shape.get());
        c.childIndex = static_cast<int>(i);
    }
    if (b.children.empty()) b.compound->addChildShape(btTransform::getIdentity(), b.placeholder.get());
    // Bullet keeps one material per object: a body takes its first solid collider's.
    if (!b.children.empty()) {
        b.rb->setFriction(colliders[b.children[0]].desc.friction);
        b.rb->setRestitution(colliders[b.children[0]].desc.bounciness);
    }
    // Adding children can only grow Bullet's stored bounds, so after the removals above they have
    // to be computed afresh.
    b.compound->recalculateLocalAabb();

    // One unrotated collider is used as it is: Bullet's continuous detection skips compounds.
    btCollisionShape* chosen = b.compound.get();
    if (b.children.size() == 1) {
        btQuaternion r = b.compound->getChildTransform(0).getRotation();
        // A quaternion with w of 1 or -1 means no rotation. Position needs no test, since the
        // centre of a lone collider is also the centre of mass and its local offset comes out as
        // zero.
        if (std::fabs(std::fabs(r.w()) - 1.0f) < 1e-6f) chosen = b.compound->getChildShape(0);
    }
    if (b.rb->getCollisionShape() != chosen) {
        // Cached pairs hold collision algorithms picked for the old shape type, so a body in the
        // world is taken out and put back around the change. The flag must be read first, as
        // removal clears the handle.
        bool inWorld = b.rb->getBroadphaseHandle() != nullptr;
        if (inWorld) RemoveBodyFromWorld(b);
        b.rb->setCollisionShape(chosen);
        if (inWorld) AddBodyToWorld(b);
    }

    // These steps read the new offset, children and chosen shape, so they can run only once all
    // three are settled.
    SetBodyFrame(b, frame);
    UpdateMassProps(b);
    UpdateCcd(b);
    RefreshBodyFilter(b);
}

void PhysicsWorld::Impl::UpdateMassProps(BodyRec& b) {
    if (b.desc.isKinematic) {
        // Mass 0 is Bullet's way to say that forces and contacts cannot move the body.
        b.rb->setMassProps(0.0f, btVector3(0, 0, 0));
    } else {
        btVector3 inertia(0, 0, 0);
        if (!b.children.empty()) b.rb->getCollisionShape()->calculateLocalInertia(b.desc.mass, inertia);
        // Bullet reads an inertia of 0 as infinite, and that axis could never turn. The floor
        // grows with mass: mass 2 gets at least 0.0002 per axis. It also serves bodies without
        // solid colliders, whose inertia starts at 0.
        inertia.setMax(btVector3(kMinInertia, kMinInertia, kMinInertia) * b.desc.mass);
        b.rb->setMassProps(b.desc.mass, inertia);
    }
    b.rb->updateInertiaTensor();
    // Bullet stores gravity as a force worked out from the mass at the time, so it is set again
    // after a mass change.
    ApplyGravity(b);
}

void PhysicsWorld::Impl::ApplyGravity(BodyRec& b) {
    b.rb->setGravity(b.desc.useGravity && !b.desc.isKinematic ? gravity : btVector3(0, 0, 0));
}

void PhysicsWorld::Impl::ApplyConstraints(BodyRec& b) {
    auto c = b.desc.constraints;
    using RC = RigidbodyConstraints;
    btVector3 lin(HasFlag(c, RC::FreezePositionX) ? 0.f : 1.f, HasFlag(c, RC::FreezePositionY) ? 0.f : 1.f,
                  HasFlag(c, RC::FreezePositionZ) ? 0.f : 1.f);
    btVector3 ang(HasFlag(c, RC::FreezeRotationX) ? 0.f : 1.f, HasFlag(c, RC::FreezeRotationY) ? 0.f : 1.f,
                  HasFlag(c, RC::FreezeRotationZ) ? 0.f : 1.f);
    b.rb->setLinearFactor(lin);
    b.rb->setAngularFactor(ang);
    // The factors scale only later forces and impulses, so speed already present on a frozen axis
    // must be removed here: (3, 2, 0) with X frozen becomes (0, 2, 0).
    b.rb->setLinearVelocity(b.rb->getLinearVelocity() * lin);
    b.rb->setAngularVelocity(b.rb->getAngularVelocity() * ang);
}

void PhysicsWorld::Impl::UpdateCcd(BodyRec& b) {
    // A motion threshold of 0 turns Bullet's continuous detection off.
    if (b.desc.collisionDetectionMode == CollisionDetectionMode::Discrete || b.children.empty()) {
        b.rb->setCcdMotionThreshold(0.0f);
        b.rb->setCcdSweptSphereRadius(0.0f);
        return;
    }
    btVector3 mn, mx;
    b.rb->getCollisionShape()->getAabb(btTransform::getIdentity(), mn, mx);
    btVector3 e = (mx - mn) * 0.5f;
    // Based on the thinnest half extent, so the swept sphere fits inside the shape: a 1 × 0.2 × 1
    // box gives r = 0.1, a threshold of 0.05 and a sphere of 0.08.
    float r = std::max(std::min({e.x(), e.y(), e.z()}), 0.005f);
    b.rb->setCcdMotionThreshold(r * 0.5f);
    b.rb->setCcdSweptSphereRadius(r * 0.8f);
}

void PhysicsWorld::Impl::AddBodyToWorld(BodyRec& b) {
    btRigidBody& rb = *b.rb;
    // Flags and mass come before addRigidBody, which looks at them to decide on gravity and on
    // whether the body starts asleep.
    int flags = rb.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (b.desc.isKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    rb.setCollisionFlags(flags);
    UpdateMassProps(b);
    // A group is a single bit, so layer 3 becomes 8; the & 31 keeps the shift within 32 bits.
    // Without solid colliders both values are 0 and the body touches nothing, yet it still moves
    // under forces.
    int group = b.children.empty() ? 0 : 1 << (b.desc.layer & 31);
    int mask = b.children.empty() ? 0 : static_cast<int>(matrix[b.desc.layer & 31]);
    world->addRigidBody(&rb, group, mask);
    // addRigidBody hands the world's gravity to a dynamic body, which would override useGravity
    // being off, so the body's own choice is applied again.
    ApplyGravity(b);
    if (b.desc.isKinematic) {
        rb.setLinearVelocity(btVector3(0, 0, 0));
        rb.setAngularVelocity(btVector3(0, 0, 0));
        // With mass 0 the body counts as static when added and Bullet puts it to sleep, so its
        // state has to be set afterwards.
        rb.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        rb.forceActivationState(ACTIVE_TAG);
        rb.setDeactivationTime(0.0f);
    }
}

void PhysicsWorld::Impl::RemoveBodyFromWorld(BodyRec& b) {
    // The broadphase handle shows whether the body is in the world, so a second removal does
    // nothing.
    if (b.rb->getBroadphaseHandle()) world->removeRigidBody(b.rb.get());
}

void PhysicsWorld::Impl::ApplyFilter(btCollisionObject& o, int group, int mask) {
    btBroadphaseProxy* p = o.getBroadphaseHandle();
    if (!p) return;
    // Cleaning pairs throws away cached contacts that resting objects would have to build again,
    // so an unchanged filter returns early.
    if (p->m_collisionFilterGroup == group && p->m_collisionFilterMask == mask) return;
    p->m_collisionFilterGroup = group;
    p->m_collisionFilterMask = mask;
    CleanPairs(o);
}

void PhysicsWorld::Impl::RefreshBodyFilter(BodyRec& b) {
    bool solid = !b.children.empty();
    ApplyFilter(*b.rb, solid ? 1 << (b.desc.layer & 31) : 0,
                solid ? static_cast<int>(matrix[b.desc.layer & 31]) : 0);
}

void PhysicsWorld::Impl::RefreshAllFilters() {
    for (auto& b : bodies)
        if (b.alive) RefreshBodyFilter(b);
    // Triggers are left out because their group and mask stay 0 whatever the matrix says.
    for (uint32_t i = 1; i < colliders.size(); ++i)
        if (colliders[i].alive && colliders[i].objectInWorld && !colliders[i].desc.isTrigger)
            ApplyFilter(*colliders[i].object, 1 << (colliders[i].desc.layer & 31),
                        static_cast<int>(matrix[colliders[i].desc.layer & 31]));
}

void PhysicsWorld::Impl::CleanPairs(btCollisionObject& o) {
    if (o.getBroadphaseHandle())
        broadphase->getOverlappingPairCache()->cleanProxyFromPairs(o.getBroadphaseHandle(), dispatcher.get());
}

btCollisionObject* PhysicsWorld::Impl::ObjectOf(uint32_t collider) {
    ColliderRec& c = colliders[collider];
    // The collider's own object comes first, so a trigger on a body yields its own object and not
    // the body's.
    if (c.object) return c.object.get();
    if (c.body) return bodies[c.body].rb.get();
    return nullptr;
}

// Posed on its own: static colliders in the world, triggers at body frame × local pose.
void PhysicsWorld::Impl::RefreshColliderObject(uint32_t ci) {
    ColliderRec& c = colliders[ci];
    bool own = c.body == 0 || c.desc.isTrigger;
    if (!own || !c.desc.enabled) {
        RemoveColliderObject(c);
        // A solid collider on a body lives in the compound and needs no object. A disabled static
        // collider or trigger keeps its object for the next enable.
        if (!own) c.object.reset();
        return;
    }
    if (!c.object) {
        c.object = std::make_unique<btCollisionObject>();
        // These two indices let ColliderAt tell the kinds apart: an own object carries its
        // collider in the second, while a body's object is looked up through the first.
        c.object->setUserIndex(kNone);
        c.object->setUserIndex2(static_cast<int>(ci));
    }
    RemoveColliderObject(c);
    btCollisionObject& o = *c.object;
    o.setCollisionShape(c.shape.shape.get());
    o.setFriction(c.desc.friction);
    o.setRestitution(c.desc.bounciness);
    int flags = o.getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (c.desc.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
    btTransform local = ToBt(c.desc.position, c.desc.rotation) *
                        btTransform(btQuaternion::getIdentity(), ToBt(c.desc.shape.center));
    // Without a body the description's pose is already in world space.
    o.setWorldTransform(c.body ? BodyFrame(bodies[c.body]) * local : local);
    // Triggers stay out of the solver's pairs entirely; the trigger pass finds their overlaps.
    int group = c.desc.isTrigger ? 0 : 1 << (c.desc.layer & 31);
    int mask = c.desc.isTrigger ? 0 : static_cast<int>(matrix[c.desc.layer & 31]);
    world->addCollisionObject(&o, group, mask);
    // A static object never moves by itself: asleep, Bullet neither refreshes its bounds each step
    // nor tests it against bodies that sleep too (a prop at rest on the floor costs nothing).
    // Bounds as a step would leave them (with the contact margin), since no step refreshes them.
    world->updateSingleAabb(&o);
    o.forceActivationState(ISLAND_SLEEPING);
    c.triggerPassPose = ColliderRec::UnsetPose();
    c.objectInWorld = true;
}

void PhysicsWorld::Impl::RemoveColliderObject(ColliderRec& c) {
    if (c.object && c.objectInWorld) world->removeCollisionObject(c.object.get());
    c.objectInWorld = false;
}

void PhysicsWorld::Impl::SyncAttachedObjects(BodyRec& b) {
    btTransform frame = BodyFrame(b);
    for (uint32_t ci : b.colliders) {
        ColliderRec& c = colliders[ci];
        // Solid colliders follow the body through the compound; what remains here is triggers,
        // which must be moved by hand.
        if (!c.objectInWorld) continue;
        btTransform local = ToBt(c.desc.position, c.desc.rotation) *
                            btTransform(btQuaternion::getIdentity(), ToBt(c.desc.shape.center));
        c.object->setWorldTransform(frame * local);
        world->updateSingleAabb(c.object.get());
    }
}

void PhysicsWorld::Impl::SetObjectIgnore(btCollisionObject* a, btCollisionObject* b, int delta) {
    if (!a || !b || a == b) return;
    // Ordering by address makes (a, b) and (b, a) share one counter.
    auto key = a < b ? std::make_pair(a, b) : std::make_pair(b, a);
    int& n = ignoredObjects[key];
    int before = n;
    // Counted, because several collider pairs can fall on the same two objects. If two colliders
    // of one body both ignore a floor, the count is 2, and dropping one still leaves the objects
    // ignoring each other.
    n = std::max(0, n + delta);
    if ((before == 0) != (n == 0)) {
        a->setIgnoreCollisionCheck(b, n > 0);
        b->setIgnoreCollisionCheck(a, n > 0);
        CleanPairs(*a);
    }
    if (n == 0) ignoredObjects.erase(key);
}

// Mirrors the collider-level ignore list onto the Bullet objects that carry the collider now.
void PhysicsWorld::Impl::ApplyIgnores(uint32_t collider, bool add) {
    for (const PairKey& k : ignoredPairs) {
        if (k.a != collider && k.b != collider) continue;
        // ObjectOf gives the present carrier, so call with add false before a collider changes
        // objects and with add true after; otherwise the counts land on the wrong pair.
        SetObjectIgnore(ObjectOf(k.a), ObjectOf(k.b), add ? 1 : -1);
    }
}

// Forgets a collider's pairs without reporting exits (it was disabled or destroyed).
void PhysicsWorld::Impl::DropPairsOf(uint32_t collider) {
    auto pred = [collider](const PairKey& k) { return k.a == collider || k.b == collider; };
    touching.erase(std::remove_if(touching.begin(), touching.end(), pred), touching.end());
    std::erase_if(arriving, [&pred](const auto& entry) { return pred(entry.first); });
    overlapping.erase(std::remove_if(overlapping.begin(), overlapping.end(), pred), overlapping.end());
}

uint32_t PhysicsWorld::Impl::ColliderAt(const btCollisionObject* obj, int childIndex) const {
    if (!obj) return 0;
    if (obj->getUserIndex2() != kNone) return static_cast<uint32_t>(obj->getUserIndex2());
    int bi = obj->getUserIndex();
    if (bi <= 0 || static_cast<size_t>(bi) >= bodies.size()) return 0;
    const BodyRec& b = bodies[bi];
    // With a single shape in place of the compound, the child index means nothing, and the answer
    // is the body's one solid collider.
    if (b.rb->getCollisionShape() != b.compound.get()) return b.children.empty() ? 0 : b.children[0];
    if (childIndex < 0 || static_cast<size_t>(childIndex) >= b.children.size()) return 0;
    return b.children[childIndex];
}

uint32_t PhysicsWorld::Impl::ColliderNear(const btCollisionObject* obj, const btVector3& point) const {
    if (!obj || obj->getUserIndex2() != kNone) return ColliderAt(obj, 0);
    int bi = obj->getUserIndex();
    if (bi <= 0 || static_cast<size_t>(bi) >= bodies.size()) return 0;
    const BodyRec& b = bodies[bi];
    // Without the compound there is no choice to make between children.
    if (b.rb->getCollisionShape() != b.compound.get()) return ColliderAt(obj, 0);
    uint32_t best = 0;
    btScalar bestDistance = BT_LARGE_FLOAT;
    for (size_t i = 0; i < b.children.size(); ++i) {
        btVector3 mn, mx;
        int child = static_cast<int>(i);
        b.compound->getChildShape(child)->getAabb(
            obj->getWorldTransform() * b.compound->getChildTransform(child), mn, mx);
        // Squared distance to the child's box, 0 inside it: from x = 3 to a box ending at x = 1 it
        // is 4. The strict comparison below lets the earlier child win a tie.
        btScalar d = (point - Clamp(point, mn, mx)).length2();
        if (d < bestDistance) {
            bestDistance = d;
            best = b.children[i];
        }
    }
    return best;
}

bool PhysicsWorld::Impl::QueryAccepts(uint32_t ci, int layerMask, bool hitTriggers) const {
    if (ci == 0) return false;
    const ColliderRec& c = colliders[ci];
    if (!c.alive || !c.desc.enabled) return false;
    // The mask holds one bit per layer: 9 accepts layers 0 and 3.
    if (!((static_cast<uint32_t>(layerMask) >> (c.desc.layer & 31)) & 1u)) return false;
    return hitTriggers || !c.desc.isTrigger;
}

}  // namespace engine
