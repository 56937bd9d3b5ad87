#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Collider;
class RigidBody;
class SceneObject;
class Transform;

// What a query hit. `transform` is the hit body's, or the collider's when it has no rigid body.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Ref<Collider> collider;
    Ref<RigidBody> rigidbody;
    Ref<Transform> transform;
};

struct ContactPoint {
    Vector3 point;
    // Points from the other collider towards this one.
    Vector3 normal;
    float separation = 0.0f;
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

// Handed to OnCollisionEnter/Stay/Exit: what this collider touched during the last physics step.
struct Collision {
    // The other side.
    Ref<Collider> collider;
    Ref<RigidBody> rigidbody;
    Ref<SceneObject> gameObject;  // the other collider's object
    Ref<Transform> transform;     // the other body's transform, or its collider's without a body
    std::vector<ContactPoint> contacts;
    // Σ applied impulse × normal over the contact points: the impulse this side received. On enter it
    // is the whole blow, summed over the steps the contact took to start.
    Vector3 impulse;
    // The other side's velocity relative to this one, before the step.
    Vector3 relativeVelocity;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    ContactPoint GetContact(int index) const {
        return index >= 0 && index < contactCount() ? contacts[static_cast<size_t>(index)] : ContactPoint{};
    }
};

}  // namespace engine
