#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "world/dog/DogStateData.h"

namespace engine {
class NavMeshAgent;
}

// The guard dog's tuning and its navigation agent, read by its states.
class DogAi : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<DogAi>& r);

    void OnStart() override;

    // The navigation agent on its object (looked up on first use when the first frame has not come yet).
    engine::NavMeshAgent* Agent();

    DogIdleStateData IdleStateData;
    DogPatrolStateData PatrolStateData;
    DogChaseStateData ChaseStateData;
    DogAttackStateData AttackStateData;

private:
    engine::Ref<engine::NavMeshAgent> _agent;
};

// Draws the dog's areas in the editor only; nothing at play time.
class DogAiGizmos : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<DogAiGizmos>& r);

    engine::Ref<DogAi> ai;
};
