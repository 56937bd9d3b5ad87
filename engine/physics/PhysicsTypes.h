#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// How AddForce and its relatives change a body's velocity.
enum class ForceMode {
    Force,           // N, integrated over the next step, divided by mass
    Acceleration,    // m/s², integrated over the next step, mass ignored
    Impulse,         // N·s, applied at once, divided by mass
    VelocityChange,  // m/s, applied at once, mass ignored
};

// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

// Bit flags; freezes are along world axes.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
    return static_cast<RigidbodyConstraints>(~static_cast<int>(a) & 126);
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// Query masks. Queries without a mask see everything but the "Ignore Raycast" layer (2).
constexpr int kAllLayers = ~0;
constexpr int kIgnoreRaycastLayerMask = 1 << 2;
constexpr int kDefaultRaycastLayers = ~kIgnoreRaycastLayerMask;

// Stale-safe handles into the physics world: an index and a generation; zero is "none".
struct BodyId {
    uint32_t index = 0;
    uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    bool operator==(const BodyId&) const = default;
};
struct ColliderId {
    uint32_t index = 0;
    uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    bool operator==(const ColliderId&) const = default;
    bool operator<(const ColliderId& o) const { return index < o.index; }
};
struct JointId {
    uint32_t index = 0;
    uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    bool operator==(const JointId&) const = default;
};

enum class BodyType { Dynamic, Kinematic };

struct BodyDesc {
    Vector3 position;
    Quaternion rotation;
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;
    // Pair filtering of the body's solid colliders uses this layer.
    int layer = 0;
    void* userData = nullptr;
    // Names the body in warnings (its object's name).
    std::string name;
};

enum class ShapeType { Box, Sphere, Capsule, ConvexMesh, TriangleMesh };

// Sizes are final (already multiplied by the object's scale). `center` is in the collider's own frame.
struct ShapeDesc {
    ShapeType type = ShapeType::Box;
    Vector3 center;
    Vector3 size = Vector3::one();  // box: full extents
    float radius = 0.5f;            // sphere, capsule
    float height = 2.0f;            // capsule: full height including the caps
    int direction = 1;              // capsule axis: 0 x, 1 y, 2 z
    std::vector<Vector3> vertices;  // meshes
    std::vector<int> indices;       // triangle mesh: three per triangle
};

struct ColliderDesc {
    ShapeDesc shape;
    // World pose for a collider without a body; pose relative to the body's frame otherwise.
    Vector3 position;
    Quaternion rotation;
    bool isTrigger = false;
    bool enabled = true;
    int layer = 0;
    float friction = 0.6f;
    float bounciness = 0.0f;
    void* userData = nullptr;
};

struct ConeTwistJointDesc {
    BodyId body;
    BodyId connectedBody;               // none: anchored to the world
    Vector3 anchor;                     // in the body's frame
    Vector3 axis = Vector3::right();    // twist axis, body frame
    Vector3 swingAxis = Vector3::up();  // body frame
    float lowTwistLimit = -20.0f;       // degrees
    float highTwistLimit = 70.0f;       // degrees
    float swing1Limit = 40.0f;          // degrees, about swingAxis
    float swing2Limit = 40.0f;          // degrees, about axis × swingAxis
    bool enableCollision = false;
};

struct WorldHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    ColliderId collider;
    BodyId body;
    void* colliderUserData = nullptr;
    void* bodyUserData = nullptr;
};

enum class ContactPhase { Enter, Stay, Exit };

struct WorldContactPoint {
    Vector3 point;
    // Points from `b` towards `a`.
    Vector3 normal;
    float separation = 0.0f;
};

// One touching pair of solid colliders after a step.
struct ContactEvent {
    ContactPhase phase = ContactPhase::Enter;
    ColliderId a;
    ColliderId b;
    BodyId bodyA;
    BodyId bodyB;
    std::vector<WorldContactPoint> points;
    // Impulse received by `a` (b gets the opposite): Σ applied impulse × normal, this step; on enter,
    // over the steps the contact took to start (a fast body is stopped across two).
    Vector3 impulse;
    // Velocity of b relative to a before the step (on enter, before the contact began).
    Vector3 relativeVelocity;
};

// A trigger and another collider that overlap (Enter/Stay) or stopped overlapping (Exit).
struct TriggerEvent {
    ContactPhase phase = ContactPhase::Enter;
    ColliderId trigger;
    ColliderId other;
};

}  // namespace engine
