/*
 * Answers ray, sweep and overlap queries against the Bullet world. The public functions build a
 * short-lived shape where one is needed and pass it to Ray, Sweep or Overlap, which run the Bullet
 * test with a collector. A collector first refuses whole objects in needsCollision, then checks
 * the single collider behind each reported result, because one body can mix accepted and refused
 * colliders. Casts produce WorldHit records, either the nearest alone or one per collider sorted
 * by distance, while overlaps gather collider indices that are turned into ids at the end. Nothing
 * is kept between calls.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <type_traits>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {

namespace {

using Impl = PhysicsWorld::Impl;

// Zero, negative and NaN distances become 0, which Ray and Sweep answer with no hit. Infinity
// becomes kMaxQueryDistance, so the end point computed from it stays finite.
float ClampDistance(float d) {
    if (!(d > 0.0f)) return 0.0f;  // also NaN
    return std::min(d, PhysicsWorld::kMaxQueryDistance);
}

// Our filter replaces Bullet's group/mask test, which would also require the object's mask to
// accept the query's group. It runs before the narrow phase, so a body none of whose solid colliders
// the query accepts costs no shape test at all.
bool ObjectMayMatch(const Impl& w, const btCollisionObject* o, int mask, bool triggers) {
    // An object that stands for one collider carries that collider's index in user index 2, so the
    // answer is exact here. Otherwise user index 1 names a body, and the answer only says that
    // some child may match.
    int single = o->getUserIndex2();
    if (single != kNone) return w.QueryAccepts(static_cast<uint32_t>(single), mask, triggers);
    int bi = o->getUserIndex();
    if (bi <= 0 || static_cast<size_t>(bi) >= w.bodies.size()) return false;
    // A body: its compound children are the solid colliders; each hit is still checked one by one.
    for (uint32_t ci : w.bodies[bi].children)
        if (w.QueryAccepts(ci, mask, triggers)) return true;
    return false;
}

// Builds the record shared by rays and sweeps. The collider index must be a live slot, since it is
// used to index the table directly.
WorldHit MakeHit(const Impl& w, uint32_t ci, Vector3 point, Vector3 normal, float distance) {
    WorldHit h;
    h.point = point;
    h.normal = normal.normalized();
    h.distance = distance;
    h.collider = w.IdOf(ci);
    h.colliderUserData = w.colliders[ci].desc.userData;
    // Body index 0 means the collider has no body; the hit's body fields then keep their defaults.
    if (uint32_t b = w.colliders[ci].body) {
        h.body = w.BodyIdOf(b);
        h.bodyUserData = w.bodies[b].desc.userData;
    }
    return h;
}

// Keeps the nearest hit per collider (a ray through a mesh meets several triangles).
void AddNearest(std::vector<WorldHit>& hits, const WorldHit& h) {
    // A linear search is enough for the few colliders a cast meets. Hits can arrive in any order,
    // so a later but nearer one replaces the stored entry: distances 7, then 3, then 5 on one
    // collider leave 3.
    for (WorldHit& e : hits) {
        if (e.collider == h.collider) {
            if (h.distance < e.distance) e = h;
            return;
        }
    }
    hits.push_back(h);
}

void SortByDistance(std::vector<WorldHit>& hits) {
    // Stable, so hits at equal distance keep the order in which the collector stored them.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const WorldHit& a, const WorldHit& b) { return a.distance < b.distance; });
}

// Receives ray results from Bullet. The value returned by addSingleResult, together with
// m_closestHitFraction, sets how far along the ray Bullet goes on looking, and that is what
// separates the nearest mode from the all mode.
struct RayCollector : btCollisionWorld::RayResultCallback {
    const Impl& w;
    int mask;
    bool triggers;
    bool all;
    btVector3 from, to;
    float length;
    std::vector<WorldHit> hits;  // all hits, or the nearest one only (no allocation for that)
    std::optional<WorldHit> nearest;

    RayCollector(const Impl& world, int m, bool t, bool a, btVector3 f, btVector3 e, float len)
        : w(world), mask(m), triggers(t), all(a), from(f), to(e), length(len) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ObjectMayMatch(w, static_cast<const btCollisionObject*>(proxy->m_clientObject), mask,
                              triggers);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // For a body's compound shape this index names the child that was hit, and ColliderAt
        // needs it to pick the collider. Without shape info there is no child to name, hence -1.
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        uint32_t ci = w.ColliderAt(r.m_collisionObject, child);
        // Returning the fraction unchanged leaves the ray at its current length, so a refused
        // collider does not hide an accepted one behind it.
        if (!w.QueryAccepts(ci, mask, triggers)) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        btVector3 p = from.lerp(to, r.m_hitFraction);
        // The fraction runs from 0 to 1 over the cast, so 0.25 of a 40 unit ray is a distance of
        // 10.
        WorldHit h = MakeHit(w, ci, FromBt(p), FromBt(n), r.m_hitFraction * length);
        m_collisionObject = r.m_collisionObject;
        if (all) {
            AddNearest(hits, h);
            // The ray is not shortened here; otherwise colliders farther away would be dropped
            // from the list.
            return m_closestHitFraction;
        }
        // No comparison is needed: Bullet reports only hits closer than m_closestHitFraction,
        // which is lowered with each accepted hit.
        nearest = h;
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
};

// The counterpart of RayCollector for a moving convex shape, with the same use of the returned
// fraction.
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    const Impl& w;
    int mask;
    bool triggers;
    bool all;
    float length;
    std::vector<WorldHit> hits;  // all hits, or the nearest one only
    std::optional<WorldHit> nearest;

    SweepCollector(const Impl& world, int m, bool t, bool a, float len)
        : w(world), mask(m), triggers(t), all(a), length(len) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ObjectMayMatch(w, static_cast<const btCollisionObject*>(proxy->m_clientObject), mask,
                              triggers);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        // A shape that already overlaps something at its start does not report it.
        if (r.m_hitFraction <= 0.0f) return m_closestHitFraction;
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        uint32_t ci = w.ColliderAt(r.m_hitCollisionObject, child);
        if (!w.QueryAccepts(ci, mask, triggers)) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Bullet gives this point in world space despite the field's name, so unlike the normal it
        // is not transformed.
        WorldHit h = MakeHit(w, ci, FromBt(r.m_hitPointLocal), FromBt(n), r.m_hitFraction * length);
        if (all) {
            AddNearest(hits, h);
            return m_closestHitFraction;
        }
        nearest = h;
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
};

// Collects the distinct colliders that a probe object touches. The probe is recognised by its
// address in self.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    const Impl& w;
    const btCollisionObject* self;
    int mask;
    bool triggers;
    bool stopAtFirst;
    std::vector<uint32_t> found;

    OverlapCollector(const Impl& world, const btCollisionObject* s, int m, bool t, bool first)
        : w(world), self(s), mask(m), triggers(t), stopAtFirst(first) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // Refusing the remaining candidates is how the test ends early. Contacts of the object
        // already being tested still arrive, so found may hold more than one entry.
        if (stopAtFirst && !found.empty()) return false;
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o != self && ObjectMayMatch(w, o, mask, triggers);
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                             const btCollisionObjectWrapper* w1, int, int i1) override {
        // Near misses come back with a positive distance.
        if (cp.getDistance() > 0.0f) return 0;
        // Bullet may pass the probe as either side, so the other object and its child index are
        // chosen together.
        bool selfFirst = w0->getCollisionObject() == self;
        uint32_t ci = w.ColliderAt(selfFirst ? w1->getCollisionObject() : w0->getCollisionObject(),
                                   selfFirst ? i1 : i0);
        if (!w.QueryAccepts(ci, mask, triggers)) return 0;
        // One collider can yield several contact points but is listed once.
        if (std::find(found.begin(), found.end(), ci) == found.end()) found.push_back(ci);
        return 0;
    }
};

// Every hit sorted by distance (all), or the nearest alone as the only element.
template <class Result>
Result Ray(const Impl& w, Vector3 origin, Vector3 direction, float maxDistance, int mask,
           QueryTriggerInteraction q, bool all) {
    float len = ClampDistance(maxDistance);
    // Normalizing makes maxDistance count in world units whatever the length of direction: (0, 0,
    // 5) with a distance of 10 ends 10 units away, not 50.
    Vector3 dir = direction.normalized();
    if (len <= 0.0f || dir.sqrMagnitude() == 0.0f) return {};
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * len);
    RayCollector cb(w, mask, w.HitsTriggers(q), all, from, to, len);
    w.world->rayTest(from, to, cb);
    // Result and all must agree: nearest is filled only when all is false, and hits only when it
    // is true. A mismatched pair would return an empty result.
    if constexpr (std::is_same_v<Result, std::optional<WorldHit>>) {
        return cb.nearest;
    } else {
        SortByDistance(cb.hits);
        // A member of a local is not moved implicitly, so without std::move the list would be
        // copied.
        return std::move(cb.hits);
    }
}

// Works like Ray, with the same rule on Result and all. The shape keeps one rotation along the
// whole path, since both end transforms share it.
template <class Result>
Result Sweep(const Impl& w, const btConvexShape& shape, Vector3 origin, Quaternion rotation,
             Vector3 direction, float maxDistance, int mask, QueryTriggerInteraction q, bool all) {
    float len = ClampDistance(maxDistance);
    Vector3 dir = direction.normalized();
    if (len <= 0.0f || dir.sqrMagnitude() == 0.0f) return {};
    btTransform from = ToBt(origin, rotation.normalized());
    btTransform to = ToBt(origin + dir * len, rotation.normalized());
    SweepCollector cb(w, mask, w.HitsTriggers(q), all, len);
    w.world->convexSweepTest(&shape, from, to, cb);
    if constexpr (std::is_same_v<Result, std::optional<WorldHit>>) {
        return cb.nearest;
    } else {
        SortByDistance(cb.hits);
        return std::move(cb.hits);
    }
}

using One = std::optional<WorldHit>;
using Many = std::vector<WorldHit>;

std::vector<uint32_t> Overlap(const Impl& w, btCollisionShape& shape, Vector3 center, Quaternion rotation,
                              int mask, QueryTriggerInteraction q, bool first) {
    // The probe lives on the stack and is never added to the world; it only lends the shape a pose
    // for this test.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(ToBt(center, rotation.normalized()));
    OverlapCollector cb(w, &probe, mask, w.HitsTriggers(q), first);
    w.world->contactTest(&probe, cb);
    // Orders the result by collider index, so it does not depend on the order in which Bullet
    // visited the objects.
    std::sort(cb.found.begin(), cb.found.end());
    return std::move(cb.found);
}

// Negative extents count by their absolute value, and flat sides are thickened to 1e-4. For half
// extents (1, 0.02, 1) the margin is 0.02 * 0.5 = 0.01, well inside the thinnest side.
btBoxShape MakeBox(Vector3 halfExtents) {
    Vector3 e{std::max(std::fabs(halfExtents.x), 1e-4f), std::max(std::fabs(halfExtents.y), 1e-4f),
              std::max(std::fabs(halfExtents.z), 1e-4f)};
    btBoxShape box(ToBt(e));
    // The outer size stays as asked; a margin above the half extent would turn the core inside out.
    box.setMargin(std::min({0.04f, e.x, e.y, e.z}) * 0.5f);
    return box;
}

std::vector<ColliderId> Ids(const Impl& w, const std::vector<uint32_t>& found) {
    std::vector<ColliderId> out;
    out.reserve(found.size());
    for (uint32_t ci : found) out.push_back(w.IdOf(ci));
    return out;
}

}  // namespace

std::optional<WorldHit> PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                              int layerMask, QueryTriggerInteraction q) const {
    return Ray<One>(*impl_, origin, direction, maxDistance, layerMask, q, false);
}

std::vector<WorldHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                               int layerMask, QueryTriggerInteraction q) const {
    return Ray<Many>(*impl_, origin, direction, maxDistance, layerMask, q, true);
}

std::optional<WorldHit> PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction,
                                                 float maxDistance, int layerMask,
                                                 QueryTriggerInteraction q) const {
    // A zero or negative radius becomes a tiny sphere of 1e-4; unlike box extents, its sign is not
    // dropped.
    btSphereShape sphere(std::max(radius, 1e-4f));
    return Sweep<One>(*impl_, sphere, origin, {}, direction, maxDistance, layerMask, q, false);
}

std::vector<WorldHit> PhysicsWorld::SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                                  float maxDistance, int layerMask,
                                                  QueryTriggerInteraction q) const {
    btSphereShape sphere(std::max(radius, 1e-4f));
    return Sweep<Many>(*impl_, sphere, origin, {}, direction, maxDistance, layerMask, q, true);
}

std::optional<WorldHit> PhysicsWorld::BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction,
                                              Quaternion orientation, float maxDistance, int layerMask,
                                              QueryTriggerInteraction q) const {
    btBoxShape box = MakeBox(halfExtents);
    return Sweep<One>(*impl_, box, center, orientation, direction, maxDistance, layerMask, q, false);
}

std::vector<WorldHit> PhysicsWorld::BoxCastAll(Vector3 center, Vector3 halfExtents, Vector3 direction,
                                               Quaternion orientation, float maxDistance, int layerMask,
                                               QueryTriggerInteraction q) const {
    btBoxShape box = MakeBox(halfExtents);
    return Sweep<Many>(*impl_, box, center, orientation, direction, maxDistance, layerMask, q, true);
}

std::vector<ColliderId> PhysicsWorld::OverlapSphere(Vector3 position, float radius, int layerMask,
                                                    QueryTriggerInteraction q) const {
    btSphereShape sphere(std::max(radius, 1e-4f));
    return Ids(*impl_, Overlap(*impl_, sphere, position, {}, layerMask, q, false));
}

std::vector<ColliderId> PhysicsWorld::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                                 int layerMask, QueryTriggerInteraction q) const {
    btBoxShape box = MakeBox(halfExtents);
    return Ids(*impl_, Overlap(*impl_, box, center, orientation, layerMask, q, false));
}

bool PhysicsWorld::CheckSphere(Vector3 position, float radius, int layerMask,
                               QueryTriggerInteraction q) const {
    btSphereShape sphere(std::max(radius, 1e-4f));
    // Only emptiness is asked, so the overlap may stop at its first match.
    return !Overlap(*impl_, sphere, position, {}, layerMask, q, true).empty();
}

bool PhysicsWorld::CheckBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int layerMask,
                            QueryTriggerInteraction q) const {
    btBoxShape box = MakeBox(halfExtents);
    return !Overlap(*impl_, box, center, orientation, layerMask, q, true).empty();
}

}  // namespace engine
