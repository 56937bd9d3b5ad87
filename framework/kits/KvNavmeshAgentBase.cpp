#include "framework/kits/KvNavmeshAgentBase.h"

void KvNavmeshAgentBase::Reflect(engine::TypeBuilder<KvNavmeshAgentBase>& r) {
    r.Field("agent", &KvNavmeshAgentBase::agent)
        .Field("updatePosition", &KvNavmeshAgentBase::updatePosition)
        .Field("updateRotation", &KvNavmeshAgentBase::updateRotation)
        .Method("StartAgent", &KvNavmeshAgentBase::StartAgent)
        .Method("StopAgent", &KvNavmeshAgentBase::StopAgent)
        .Method("EnableAgent", &KvNavmeshAgentBase::EnableAgent)
        .Method("DisableAgent", &KvNavmeshAgentBase::DisableAgent)
        .Method("ResetPath", &KvNavmeshAgentBase::ResetPath);
}

void KvNavmeshAgentController::SetDestination(engine::Vector3 destination, bool startAgent) {
    agent->SetDestination(destination);
    if (startAgent) StartAgent();
}

void KvNavmeshAgentController::ResetPath() {
    StopAgent();
    agent->ResetPath();
}

HC_REGISTER_TYPE(KvNavmeshAgentBase, engine::Behaviour)
HC_REGISTER_TYPE(KvNavmeshAgentController, KvNavmeshAgentBase)
