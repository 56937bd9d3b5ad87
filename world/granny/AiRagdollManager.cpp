#include "world/granny/AiRagdollManager.h"

kvdetail::KvMulticast<engine::Vector3> AiRagdollManager::OnCollideSomething;

void AiRagdollManager::Reflect(engine::TypeBuilder<AiRagdollManager>& /*r*/) {}

void AiRagdollManager::InvokeOnCollideSomething(engine::Vector3 point) {
    const auto list = OnCollideSomething.Read();
    if (!list) return;
    for (const auto& callback : *list) callback(point);
}

HC_REGISTER_TYPE(AiRagdollManager, engine::Behaviour)
