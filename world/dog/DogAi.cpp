/*
 * Exposes the dog's four state data blocks to reflection and looks up its navigation agent, while
 * DogAiGizmos exposes a reference to the DogAi.
 */
#include "world/dog/DogAi.h"

#include "engine/nav/NavMeshAgent.h"

void DogAi::Reflect(engine::TypeBuilder<DogAi>& r) {
    r.Field("IdleStateData", &DogAi::IdleStateData)
        .Field("PatrolStateData", &DogAi::PatrolStateData)
        .Field("ChaseStateData", &DogAi::ChaseStateData)
        .Field("AttackStateData", &DogAi::AttackStateData);
}

void DogAi::OnStart() {
    Agent();
}

engine::NavMeshAgent* DogAi::Agent() {
    // Looks again only while the reference is empty, so a failed lookup is retried on the next
    // call.
    if (!_agent) _agent = GetComponent<engine::NavMeshAgent>();
    return _agent.get();
}

void DogAiGizmos::Reflect(engine::TypeBuilder<DogAiGizmos>& r) {
    r.Field("ai", &DogAiGizmos::ai);
}

HC_REGISTER_TYPE(DogAi, engine::Behaviour)
HC_REGISTER_TYPE(DogAiGizmos, engine::Behaviour)
