/*
 * Turns physical contacts on the granny's body into knock-down calls. A contact counts if it comes
 * from a prop whose CheckCollisions agrees, is hard enough and has a contact point, which goes to
 * AiRagdollManager's static callback.
 */
#include "world/granny/AiItemsHitDetection.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collision.h"
#include "world/granny/AiRagdollManager.h"
#include "world/props/ItemPhysics.h"

namespace {
// The prop's physics: on the other body's object, else on the other collider's object.
ItemPhysics* PropOf(const engine::Collision& collision) {
    for (engine::SceneObject* o :
         {collision.transform ? collision.transform->gameObject() : nullptr, collision.gameObject.get()}) {
        if (!o) continue;
        if (auto* item = dynamic_cast<ItemPhysics*>(o->GetComponent<IItemPhysics>())) return item;
    }
    return nullptr;
}
}  // namespace

void AiItemsHitDetection::Reflect(engine::TypeBuilder<AiItemsHitDetection>& /*r*/) {}

void AiItemsHitDetection::OnCollisionEnter(const engine::Collision& collision) {
    ItemPhysics* item = PropOf(collision);
    if (!item || !item->CheckCollisions()) return;
    // An impulse of exactly 7 still knocks her down; 6.9 does not.
    if (collision.impulse.magnitude() < kKnockDownImpulse) return;
    // The hit point is read from the first contact, so an empty list has to stop here.
    if (collision.contacts.empty()) return;
    AiRagdollManager::InvokeOnCollideSomething(collision.contacts.front().point);
}

HC_REGISTER_TYPE(AiItemsHitDetection, engine::Behaviour)
