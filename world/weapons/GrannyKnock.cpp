/*
 * Walks from a touched transform to the granny's hit sensor, then up to her ragdoll, and pushes
 * that ragdoll when both exist.
 */
#include "world/weapons/GrannyKnock.h"

#include "core/utilities/KvUtilities.h"
#include "world/granny/AiItemsHitDetection.h"
#include "world/granny/AiRagdollManager.h"

AiRagdollManager* GrannyKnock::RagdollOf(const engine::Transform* touched) {
    auto* sensor = KvUtilities::TryGetComponent<AiItemsHitDetection>(touched);
    if (!sensor) return nullptr;
    return sensor->gameObject()->GetComponentInParent<AiRagdollManager>();
}

bool GrannyKnock::Knock(const engine::Transform* touched, engine::Vector3 force, engine::Vector3 point) {
    AiRagdollManager* ragdoll = RagdollOf(touched);
    if (!ragdoll) return false;
    // The collision callback goes out before the push, once a ragdoll is known to be there.
    AiRagdollManager::InvokeOnCollideSomething(point);
    ragdoll->ApplayRagdollPhysics(force, point);
    return true;
}
