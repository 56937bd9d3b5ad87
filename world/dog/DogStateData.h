#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class Transform;
}

// The guard dog's tuning, one record per state, authored on its `DogAi` (no code defaults).
struct DogIdleStateData {
    static void Reflect(engine::TypeBuilder<DogIdleStateData>& r);

    // Number of idle animations (the "Idle" parameter takes 0 .. totalAnimations - 1).
    int totalAnimations = 0;
    // Minimum and maximum idle seconds.
    engine::Vector2 durationRange;
};

struct DogPatrolStateData {
    static void Reflect(engine::TypeBuilder<DogPatrolStateData>& r);

    float moveSpeed = 0.0f;
    float angularSpeed = 0.0f;
    // Centre of the patrol area.
    engine::Ref<engine::Transform> center;
    // Half-extents of the patrol box per axis.
    engine::Vector3 range;
    float stopDistance = 0.0f;
    // Points per patrol.
    int patrolLoops = 0;
};

struct DogChaseStateData {
    static void Reflect(engine::TypeBuilder<DogChaseStateData>& r);

    float moveSpeed = 0.0f;
    float angularSpeed = 0.0f;
    // Compared with the squared distance to the cat.
    float attackDistance = 0.0f;
};

struct DogAttackStateData {
    static void Reflect(engine::TypeBuilder<DogAttackStateData>& r);

    float lookAtSpeed = 0.0f;
    // Compared with the squared distance to the cat.
    float startChaseDistance = 0.0f;
};
