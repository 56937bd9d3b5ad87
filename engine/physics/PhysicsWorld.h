#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace engine {

// The one simulated world: bodies, colliders, joints, contacts and queries. Units are metres,
// kilograms and seconds; angles at this boundary are degrees. Every call taking a stale or empty
// id does nothing (and getters return defaults), so owners may outlive what they point at.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // ---- settings ----
    void SetGravity(Vector3 g);
    Vector3 gravity() const;
    // Symmetric 32×32 matrix; row[l] bit m set means layers l and m collide. Default: all collide.
    void SetCollisionMatrix(const std::array<uint32_t, 32>& rows);
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    // What QueryTriggerInteraction::UseGlobal means. Default: triggers are hit.
    void SetQueriesHitTriggers(bool hit);
    bool queriesHitTriggers() const;
    // Cap for "unlimited" query distances.
    static constexpr float kMaxQueryDistance = 1000.0f;

    // ---- simulation ----
    // One fixed step: forces and drag, the solver, then the contact and trigger diff.
    void Step(float dt);
    // Events of the last step, ordered by pair.
    const std::vector<ContactEvent>& contactEvents() const;
    const std::vector<TriggerEvent>& triggerEvents() const;

    // ---- bodies ----
    BodyId CreateBody(const BodyDesc& desc);
    void DestroyBody(BodyId id);
    bool IsValid(BodyId id) const;
    // Teleport: no velocity is implied; queries see the new pose at once.
    void SetBodyPose(BodyId id, Vector3 position, Quaternion rotation);
    Vector3 GetBodyPosition(BodyId id) const;
    Quaternion GetBodyRotation(BodyId id) const;
    // A kinematic body is there at once for queries and travels there during the next step, pushing
    // what it meets; a dynamic one teleports.
    void MovePosition(BodyId id, Vector3 position);
    void MoveRotation(BodyId id, Quaternion rotation);
    Vector3 GetVelocity(BodyId id) const;
    void SetVelocity(BodyId id, Vector3 v);
    // Radians per second, world axes.
    Vector3 GetAngularVelocity(BodyId id) const;
    void SetAngularVelocity(BodyId id, Vector3 w);
    void AddForce(BodyId id, Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(BodyId id, Vector3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(BodyId id, Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    void AddTorque(BodyId id, Vector3 torque, ForceMode mode = ForceMode::Force);
    // Falls off linearly to zero at `radius` (0: no falloff); the centre is lowered by `upwardsModifier`.
    void AddExplosionForce(BodyId id, float force, Vector3 position, float radius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);
    Vector3 GetWorldCenterOfMass(BodyId id) const;
    void SetMass(BodyId id, float mass);
    float GetMass(BodyId id) const;
    void SetDrag(BodyId id, float drag);
    float GetDrag(BodyId id) const;
    void SetAngularDrag(BodyId id, float drag);
    float GetAngularDrag(BodyId id) const;
    void SetUseGravity(BodyId id, bool use);
    bool GetUseGravity(BodyId id) const;
    void SetKinematic(BodyId id, bool kinematic);
    bool IsKinematic(BodyId id) const;
    void SetConstraints(BodyId id, RigidbodyConstraints c);
    RigidbodyConstraints GetConstraints(BodyId id) const;
    void SetCollisionDetectionMode(BodyId id, CollisionDetectionMode mode);
    CollisionDetectionMode GetCollisionDetectionMode(BodyId id) const;
    void SetBodyLayer(BodyId id, int layer);
    void Sleep(BodyId id);
    void WakeUp(BodyId id);
    bool IsSleeping(BodyId id) const;
    void* GetBodyUserData(BodyId id) const;

    // ---- colliders ----
    // `body` empty: a static collider posed in the world.
    ColliderId CreateCollider(const ColliderDesc& desc, BodyId body = {});
    void DestroyCollider(ColliderId id);
    bool IsValid(ColliderId id) const;
    BodyId GetColliderBody(ColliderId id) const;
    // World pose for a static collider, pose in the body's frame otherwise.
    void SetColliderPose(ColliderId id, Vector3 position, Quaternion rotation);
    void SetColliderShape(ColliderId id, const ShapeDesc& shape);
    void SetColliderEnabled(ColliderId id, bool enabled);
    bool IsColliderEnabled(ColliderId id) const;
    void SetColliderTrigger(ColliderId id, bool trigger);
    bool IsColliderTrigger(ColliderId id) const;
    void SetColliderLayer(ColliderId id, int layer);
    int GetColliderLayer(ColliderId id) const;
    void SetColliderMaterial(ColliderId id, float friction, float bounciness);
    void* GetColliderUserData(ColliderId id) const;
    // World-space box around the collider's shape.
    void GetColliderBounds(ColliderId id, Vector3& min, Vector3& max) const;
    // No contacts between the two (their bodies, for colliders on bodies) until switched back.
    void IgnoreCollision(ColliderId a, ColliderId b, bool ignore = true);
    bool GetIgnoreCollision(ColliderId a, ColliderId b) const;

    // ---- joints ----
    JointId CreateConeTwistJoint(const ConeTwistJointDesc& desc);
    void DestroyJoint(JointId id);
    bool IsValid(JointId id) const;

    // ---- queries ----
    std::optional<WorldHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                    int layerMask = kDefaultRaycastLayers,
                                    QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) const;
    // One hit per collider, nearest first.
    std::vector<WorldHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                     int layerMask = kDefaultRaycastLayers,
                                     QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) const;
    // Sweeps ignore colliders the shape already overlaps at its start. `distance` is how far the centre
    // moved.
    std::optional<WorldHit> SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                       int layerMask = kDefaultRaycastLayers,
                                       QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) const;
    std::vector<WorldHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                        int layerMask = kDefaultRaycastLayers,
                                        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) const;
    std::optional<WorldHit> BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction,
                                    Quaternion orientation, float maxDistance,
                                    int layerMask = kDefaultRaycastLayers,
                                    QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) const;
    std::vector<WorldHit> BoxCastAll(Vector3 center, Vector3 halfExtents, Vector3 direction,
                                     Quaternion orientation, float maxDistance,
                                     int layerMask = kDefaultRaycastLayers,
                                     QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) const;
    // Colliders touching or inside the shape, in creation order.
    std::vector<ColliderId> OverlapSphere(
        Vector3 position, float radius, int layerMask = kAllLayers,
        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) const;
    std::vector<ColliderId> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation = {},
                                       int layerMask = kAllLayers,
                                       QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) const;
    bool CheckSphere(Vector3 position, float radius, int layerMask = kDefaultRaycastLayers,
                     QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) const;
    bool CheckBox(Vector3 center, Vector3 halfExtents, Quaternion orientation = {},
                  int layerMask = kDefaultRaycastLayers,
                  QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) const;

    struct Impl;

    // The API edge: false, with one warning per body naming it (BodyDesc::name), when `v` holds a
    // NaN or an infinity; the call that brought it is then ignored. Bodies' poses, velocities and
    // forces pass through here before they reach Bullet.
    bool AcceptFinite(BodyId id, const char* what, Vector3 v);
    bool AcceptFinite(BodyId id, const char* what, Quaternion q);

private:
    // Layers outside 0..31 warn (naming the body) and fall back to layer 0.
    int CheckedLayer(int layer, const std::string& name, const char* what) const;

    std::unique_ptr<Impl> impl_;
    // Bodies (by slot) that have warned about a non-finite value; reset when a slot is reused.
    std::vector<bool> warnedNonFinite_;
    bool warnedStaticCollider_ = false;
};

}  // namespace engine
