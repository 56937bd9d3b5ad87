#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

class AiRagdollManager;

// How a weapon or a trap tells the granny's body from anything else it touched, and knocks her over.
class GrannyKnock {
public:
    GrannyKnock() = delete;

    // The live ragdoll above the granny's hit sensor found from `touched` (same object, child,
    // parent); none when what was touched is not one of her hit colliders.
    static AiRagdollManager* RagdollOf(const engine::Transform* touched);
    // Knocks her down (her own callback refuses while she is down) and pushes her body with `force`
    // at `point`. False when `touched` is not hers.
    static bool Knock(const engine::Transform* touched, engine::Vector3 force, engine::Vector3 point);
};
