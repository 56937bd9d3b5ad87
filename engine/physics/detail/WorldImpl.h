#pragma once

// Internal to engine/physics: the Bullet side of PhysicsWorld. Only .cpp files include this.

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

inline btVector3 ToBt(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
inline btTransform ToBt(Vector3 p, Quaternion q) {
    return btTransform(ToBt(q), ToBt(p));
}

// The collision shape of one collider, with the mesh data a triangle shape points into.
struct ShapeHolder {
    std::unique_ptr<btCollisionShape> shape;  // centred on the origin; the centre offset goes in the pose
    std::vector<btVector3> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> mesh;
};

struct ColliderRec {
    uint32_t generation = 1;
    bool alive = false;
    ColliderDesc desc;
    ShapeHolder shape;
    uint32_t body = 0;  // body index, 0 for none
    // Static colliders and triggers have an object of their own; solid colliders on bodies are
    // children of the body's compound.
    std::unique_ptr<btCollisionObject> object;
    bool objectInWorld = false;
    int childIndex = -1;
    // The own object's pose at the end of the last trigger pass: a static object that moved since
    // counts as awake for the triggers.
    // Unset (NaN) until the first pass, so a new or re-added object is looked at.
    btTransform triggerPassPose = UnsetPose();
    static btTransform UnsetPose() {
        return btTransform(btQuaternion::getIdentity(), btVector3(NAN, NAN, NAN));
    }
};

struct BodyRec {
    uint32_t generation = 1;
    bool alive = false;
    BodyDesc desc;
    std::unique_ptr<btRigidBody> rb;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btCollisionShape> placeholder;
    std::vector<uint32_t> colliders;  // attached, in attach order
    std::vector<uint32_t> children;   // compound child i -> collider
    Vector3 comOffset;                // centre of mass in the body's frame
    Vector3 force, acceleration, torque, angularAcceleration;
    btVector3 preStepVelocity{0, 0, 0};
};

struct JointRec {
    uint32_t generation = 1;
    bool alive = false;
    std::unique_ptr<btTypedConstraint> constraint;
    uint32_t bodyA = 0, bodyB = 0;
};

struct PairKey {
    uint32_t a = 0, b = 0;  // collider indices, a < b
    auto operator<=>(const PairKey&) const = default;
};

// User index on each Bullet object: the body index (compound) or, in index 2, the collider index.
constexpr int kNone = -1;

// Layer groups, and no pairs at all between two objects that cannot move on their own.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

// One collider pair's contact as a step gathers it.
struct GatheredContact {
    PairKey key;
    uint32_t order = 0;  // gathering order, which the sort keeps within a pair
    ContactEvent ev;
    bool touches = false;  // some point is within touching distance, not only across a gap
};

struct PhysicsWorld::Impl {
    Impl();
    ~Impl();

    // Bullet objects, in construction order; the filter outlives the pair cache that points at it.
    PairFilter pairFilter;
    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btBroadphaseInterface> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;

    btVector3 gravity{0, -9.81f, 0};
    std::array<uint32_t, 32> matrix{};
    bool queriesHitTriggers = true;

    std::vector<BodyRec> bodies{1};
    std::vector<ColliderRec> colliders{1};
    std::vector<JointRec> joints{1};
    std::vector<uint32_t> freeBodies, freeColliders, freeJoints;

    std::set<PairKey> ignoredPairs;
    std::map<std::pair<btCollisionObject*, btCollisionObject*>, int> ignoredObjects;

    std::vector<PairKey> touching;  // solid pairs in contact after the last step, sorted
    // New pairs the solver only pushed apart across a gap (a fast body stopped short of its target):
    // held one step so their enter carries the whole blow, whose rest lands when they really touch.
    std::map<PairKey, ContactEvent> arriving;
    std::vector<PairKey> overlapping;  // trigger pairs after the last step, sorted
    std::vector<ContactEvent> contactEvents;
    // Scratch of the diffs, kept from step to step.
    std::vector<GatheredContact> gathered;
    std::vector<PairKey> touchingNext, overlappingNext, frozenKeys, mergedKeys;
    std::vector<uint32_t> triggerFound;
    std::vector<TriggerEvent> triggerEvents;
    float lastDt = 0.02f;

    // Lookup; null for stale ids.
    BodyRec* Body(BodyId id);
    const BodyRec* Body(BodyId id) const;
    ColliderRec* Collider(ColliderId id);
    const ColliderRec* Collider(ColliderId id) const;
    ColliderId IdOf(uint32_t collider) const { return {collider, colliders[collider].generation}; }
    BodyId BodyIdOf(uint32_t body) const { return {body, bodies[body].generation}; }

    // Structure.
    void BuildShape(ColliderRec& c);
    void RebuildCompound(uint32_t body);
    void UpdateMassProps(BodyRec& b);
    void AddBodyToWorld(BodyRec& b);
    void RemoveBodyFromWorld(BodyRec& b);
    void RefreshColliderObject(uint32_t collider);
    void RemoveColliderObject(ColliderRec& c);
    void ApplyFilter(btCollisionObject& o, int group, int mask);
    void RefreshBodyFilter(BodyRec& b);
    void RefreshAllFilters();
    void CleanPairs(btCollisionObject& o);
    void SyncAttachedObjects(BodyRec& b);
    void ApplyIgnores(uint32_t collider, bool add);
    void SetObjectIgnore(btCollisionObject* a, btCollisionObject* b, int delta);
    void DropPairsOf(uint32_t collider);
    btCollisionObject* ObjectOf(uint32_t collider);
    void UpdateCcd(BodyRec& b);
    void ApplyConstraints(BodyRec& b);
    void ApplyGravity(BodyRec& b);

    // Pose of a body's reference frame (its object's transform), not its centre of mass.
    btTransform BodyFrame(const BodyRec& b) const;
    void SetBodyFrame(BodyRec& b, const btTransform& t);
    // Moves a kinematic body's current pose only: the step derives its velocity from the last pose.
    void MoveKinematic(BodyRec& b, const btTransform& frame);
    // A kinematic body left unmoved for a step sleeps (PreStep); a move wakes it.
    void WakeKinematic(BodyRec& b);

    // Simulation.
    void PreStep(float dt);
    void PostStep();
    void DiffContacts();
    void DiffTriggers();

    // Whether a collider can have started or stopped overlapping a trigger since the last pass: its
    // body is awake, or its own (static) object moved.
    bool TriggerAwake(uint32_t collider) const {
        const ColliderRec& c = colliders[collider];
        if (c.object && c.objectInWorld && !(c.object->getWorldTransform() == c.triggerPassPose)) return true;
        return c.body && bodies[c.body].rb->isActive();
    }
    // Whether the Bullet object carrying a collider is awake (a static one never is).
    bool ObjectActive(uint32_t collider) const {
        const ColliderRec& c = colliders[collider];
        if (c.body) return bodies[c.body].rb->isActive();
        return c.object && c.object->isActive();
    }
    // Resolves which collider of `obj` a Bullet child index names; 0 when none.
    uint32_t ColliderAt(const btCollisionObject* obj, int childIndex) const;
    // The collider of `obj` nearest to a world point; 0 when none.
    uint32_t ColliderNear(const btCollisionObject* obj, const btVector3& point) const;
    bool LayersCollide(int a, int b) const { return (matrix[a & 31] >> (b & 31)) & 1u; }
    bool PairIgnored(uint32_t a, uint32_t b) const {
        return ignoredPairs.count(a < b ? PairKey{a, b} : PairKey{b, a}) != 0;
    }
    bool HitsTriggers(QueryTriggerInteraction q) const {
        return q == QueryTriggerInteraction::Collide ||
               (q == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
    }
    // Whether a query with this mask and trigger option may report the collider.
    bool QueryAccepts(uint32_t collider, int layerMask, bool hitTriggers) const;
};

}  // namespace engine
