/*
 * Static front for the physics world: each call looks up the module and falls back to a default or
 * does nothing when there is none. Casts, overlaps and checks go through Synced first, so they see
 * transforms written since the last sync. The world answers casts and overlaps with ids, which
 * ToHit, ToHits and ToColliders turn into components. Gravity, trigger and layer settings go to
 * the world without a sync, since they don't depend on poses.
 */
#include "engine/physics/Physics.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/RigidBody.h"

namespace engine {

namespace {

// The module with the world brought up to date, or null without a running engine.
PhysicsModule* Synced() {
    PhysicsModule* m = PhysicsModule::Find();
    // Without this, an object moved and then queried in the same frame would still be found at its
    // old place.
    if (m) m->SyncTransforms();
    return m;
}

RaycastHit ToHit(const PhysicsModule& m, const WorldHit& h) {
    RaycastHit out;
    out.point = h.point;
    out.normal = h.normal;
    out.distance = h.distance;
    Collider* c = m.ColliderOf(h.collider);
    RigidBody* b = m.BodyOf(h.body);
    out.collider = c;
    out.rigidbody = b;
    // For a compound, a hit on a child's collider gives the transform of the body above it; the
    // child itself is reached through `collider`.
    out.transform = b ? b->transform() : c ? c->transform() : nullptr;
    return out;
}

// Leaves `out` untouched on a miss, so a hit from an earlier query stays in it and the return
// value has to be checked.
bool ToHit(const PhysicsModule* m, const std::optional<WorldHit>& h, RaycastHit& out) {
    if (!m || !h) return false;
    out = ToHit(*m, *h);
    return true;
}

// Gives one entry for each world hit, in the world's order, even if no component is found for an
// id. ToColliders drops such ids instead.
std::vector<RaycastHit> ToHits(const PhysicsModule& m, const std::vector<WorldHit>& hits) {
    std::vector<RaycastHit> out;
    out.reserve(hits.size());
    for (const WorldHit& h : hits) out.push_back(ToHit(m, h));
    return out;
}

// The result can be shorter than `ids`, but holds no null pointers.
std::vector<Collider*> ToColliders(const PhysicsModule& m, const std::vector<ColliderId>& ids) {
    std::vector<Collider*> out;
    out.reserve(ids.size());
    for (ColliderId id : ids)
        if (Collider* c = m.ColliderOf(id)) out.push_back(c);
    return out;
}

}  // namespace

Vector3 Physics::gravity() {
    PhysicsModule* m = PhysicsModule::Find();
    // Without a module this reads as 9.81 down the y axis. SetGravity keeps nothing in that case,
    // so a value set too early is lost.
    return m ? m->world().gravity() : Vector3{0, -9.81f, 0};
}
void Physics::SetGravity(Vector3 g) {
    if (PhysicsModule* m = PhysicsModule::Find()) m->world().SetGravity(g);
}
bool Physics::queriesHitTriggers() {
    PhysicsModule* m = PhysicsModule::Find();
    // Reads as true without a module.
    return !m || m->world().queriesHitTriggers();
}
void Physics::SetQueriesHitTriggers(bool hit) {
    if (PhysicsModule* m = PhysicsModule::Find()) m->world().SetQueriesHitTriggers(hit);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
    RaycastHit unused;
    // The hit is still filled in full and then dropped, so this overload saves the caller a
    // variable but no work.
    return Raycast(origin, direction, unused, maxDistance, layerMask, q);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
    PhysicsModule* m = Synced();
    // The test of m has to come first: m->world() is evaluated as an argument, before ToHit could
    // check for null.
    return m && ToHit(m, m->world().Raycast(origin, direction, maxDistance, layerMask, q), hit);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
    // No sync here, as the overload it calls does it.
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, q);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction q) {
    PhysicsModule* m = Synced();
    // An empty list can mean no hits or no module; callers can't tell the two apart.
    return m ? ToHits(*m, m->world().RaycastAll(origin, direction, maxDistance, layerMask, q))
             : std::vector<RaycastHit>{};
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask, QueryTriggerInteraction q) {
    PhysicsModule* m = Synced();
    // The world returns an optional hit, and `hit` is written only when there is one.
    return m && ToHit(m, m->world().SphereCast(origin, radius, direction, maxDistance, layerMask, q), hit);
}

std::vector<RaycastHit> Physics::SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                               float maxDistance, int layerMask, QueryTriggerInteraction q) {
    PhysicsModule* m = Synced();
    return m ? ToHits(*m, m->world().SphereCastAll(origin, radius, direction, maxDistance, layerMask, q))
             : std::vector<RaycastHit>{};
}

bool Physics::BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, RaycastHit& hit,
                      Quaternion orientation, float maxDistance, int layerMask, QueryTriggerInteraction q) {
    PhysicsModule* m = Synced();
    // The orientation moves ahead of the distance in the world's argument order, unlike in this
    // method, where `hit` comes before both.
    return m &&
           ToHit(m,
                 m->world().BoxCast(center, halfExtents, direction, orientation, maxDistance, layerMask, q),
                 hit);
}

std::vector<RaycastHit> Physics::BoxCastAll(Vector3 center, Vector3 halfExtents, Vector3 direction,
                                            Quaternion orientation, float maxDistance, int layerMask,
                                            QueryTriggerInteraction q) {
    PhysicsModule* m = Synced();
    return m ? ToHits(*m, m->world().BoxCastAll(center, halfExtents, direction, orientation, maxDistance,
                                                layerMask, q))
             : std::vector<RaycastHit>{};
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                              QueryTriggerInteraction q) {
    PhysicsModule* m = Synced();
    // The list holds plain pointers, unlike the Ref members of RaycastHit, so use it before any of
    // these colliders can be destroyed.
    return m ? ToColliders(*m, m->world().OverlapSphere(position, radius, layerMask, q))
             : std::vector<Collider*>{};
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                           int layerMask, QueryTriggerInteraction q) {
    PhysicsModule* m = Synced();
    return m ? ToColliders(*m, m->world().OverlapBox(center, halfExtents, orientation, layerMask, q))
             : std::vector<Collider*>{};
}

bool Physics::CheckSphere(Vector3 position, float radius, int layerMask, QueryTriggerInteraction q) {
    PhysicsModule* m = Synced();
    // Passes on the world's yes or no without looking up components, so it suits callers that
    // don't need to know what was touched. False without a module.
    return m && m->world().CheckSphere(position, radius, layerMask, q);
}

bool Physics::CheckBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int layerMask,
                       QueryTriggerInteraction q) {
    PhysicsModule* m = Synced();
    return m && m->world().CheckBox(center, halfExtents, orientation, layerMask, q);
}

void Physics::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    // The sync runs before the pair is handed over. Null colliders are not filtered here; the
    // module gets both pointers as given.
    if (PhysicsModule* m = Synced()) m->IgnoreCollision(a, b, ignore);
}

bool Physics::GetIgnoreCollision(Collider* a, Collider* b) {
    PhysicsModule* m = PhysicsModule::Find();
    // Both pointers are tested because colliderId() is called on them; a null one gives false.
    // There is no sync, so the answer is for the world colliders as they are now.
    return m && a && b && m->world().GetIgnoreCollision(a->colliderId(), b->colliderId());
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (PhysicsModule* m = PhysicsModule::Find()) m->world().IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    PhysicsModule* m = PhysicsModule::Find();
    // False without a module, which reads as the two layers not being ignored.
    return m && m->world().GetIgnoreLayerCollision(layerA, layerB);
}

// The array type fixes the size at 32 rows of 32 bits, room for each pairing of 32 layers. Nothing
// here checks that the rows for a pair agree.
void Physics::SetLayerCollisionMatrix(const std::array<uint32_t, 32>& rows) {
    if (PhysicsModule* m = PhysicsModule::Find()) m->world().SetCollisionMatrix(rows);
}

void Physics::SyncTransforms() {
    // The queries above do this themselves, so an explicit call is for code that reads the world
    // some other way after moving transforms.
    Synced();
}

}  // namespace engine
