/*
 * Turns a hit on this object into a ragdoll collision notice carrying its position.
 */
#include "world/granny/GrannyHittable.h"

#include "engine/object/Transform.h"
#include "world/granny/AiRagdollManager.h"

void GrannyHittable::Reflect(engine::TypeBuilder<GrannyHittable>& /*r*/) {}

void GrannyHittable::OnAttack(engine::Vector3 /*direction*/, float /*force*/) {
    // With no subscriber the hit has no effect here.
    if (AiRagdollManager::HasCollideSubscribers())
        AiRagdollManager::InvokeOnCollideSomething(transform()->position());
}

HC_REGISTER_TYPE(GrannyHittable, engine::Behaviour)
