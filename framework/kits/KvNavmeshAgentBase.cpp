/*
 * Forwards commands to a navigation agent, fetching it anew through Agent() for each call, so an
 * agent assigned later takes effect at once. Starting and stopping flip isStopped, while enabling
 * and disabling switch the agent itself. Reflection binds the base's virtual methods, so a call
 * through it reaches the controller's overrides.
 */
#include "framework/kits/KvNavmeshAgentBase.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"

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

engine::NavMeshAgent* KvNavmeshAgentController::Agent() {
    if (engine::NavMeshAgent* a = agent.get()) return a;
    // The flag belongs to this component and is not cleared, so an agent that is set and later
    // lost brings no second warning.
    if (!_reportedMissingAgent) {
        _reportedMissingAgent = true;
        engine::Log::Warn("KvNavmeshAgentController on '" + gameObject()->name() +
                          "' has no agent; its calls do nothing");
    }
    return nullptr;
}

// Writes to the agent only; the component's own updatePosition field stays as it was.
void KvNavmeshAgentController::UpdatePosition(bool value) {
    if (engine::NavMeshAgent* a = Agent()) a->updatePosition = value;
}

void KvNavmeshAgentController::UpdateRotation(bool value) {
    if (engine::NavMeshAgent* a = Agent()) a->updateRotation = value;
}

void KvNavmeshAgentController::SetDestination(engine::Vector3 destination, bool startAgent) {
    engine::NavMeshAgent* a = Agent();
    if (!a) return;
    a->SetDestination(destination);
    // Without startAgent, isStopped is left alone, so an agent stopped earlier stays stopped with
    // its new destination.
    if (startAgent) StartAgent();
}

void KvNavmeshAgentController::StartAgent() {
    if (engine::NavMeshAgent* a = Agent()) a->isStopped = false;
}

void KvNavmeshAgentController::StopAgent() {
    if (engine::NavMeshAgent* a = Agent()) a->isStopped = true;
}

void KvNavmeshAgentController::EnableAgent() {
    if (engine::NavMeshAgent* a = Agent()) a->SetEnabled(true);
}

void KvNavmeshAgentController::DisableAgent() {
    if (engine::NavMeshAgent* a = Agent()) a->SetEnabled(false);
}

float KvNavmeshAgentController::GetSpeed() {
    engine::NavMeshAgent* a = Agent();
    // The length of the velocity vector, so the direction is lost and the result is not negative.
    return a ? a->velocity().magnitude() : 0.0f;
}

void KvNavmeshAgentController::ResetPath() {
    engine::NavMeshAgent* a = Agent();
    if (!a) return;
    // The agent stays stopped after the reset; to move again it needs StartAgent or a
    // SetDestination with startAgent set.
    StopAgent();
    a->ResetPath();
}

HC_REGISTER_TYPE(KvNavmeshAgentBase, engine::Behaviour)
HC_REGISTER_TYPE(KvNavmeshAgentController, KvNavmeshAgentBase)
