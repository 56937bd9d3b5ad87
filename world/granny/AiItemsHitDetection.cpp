#include "world/granny/AiItemsHitDetection.h"

#include "engine/object/Transform.h"
#include "engine/physics/Collision.h"
#include "world/granny/AiRagdollManager.h"
#include "world/props/ItemPhysics.h"

void AiItemsHitDetection::Reflect(engine::TypeBuilder<AiItemsHitDetection>& /*r*/) {}

void AiItemsHitDetection::OnCollisionEnter(const engine::Collision& collision) {
    const engine::Transform* other = collision.transform.get();
    if (!other) return;
    auto* item = dynamic_cast<ItemPhysics*>(other->gameObject()->GetComponent<IItemPhysics>());
    if (!item || !item->CheckCollisions()) return;
    if (collision.impulse.magnitude() < kKnockDownImpulse) return;
    if (collision.contacts.empty()) return;
    AiRagdollManager::InvokeOnCollideSomething(collision.contacts.front().point);
}

HC_REGISTER_TYPE(AiItemsHitDetection, engine::Behaviour)
