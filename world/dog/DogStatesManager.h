#pragma once

#include <typeindex>

#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "world/dog/DogRandom.h"
#include "world/dog/DogStates.h"
#include "world/dog/DogStatesManagerEvent.h"

class DogAi;

// The guard dog's state machine: idle, patrol, chase and attack, switched through the bus.
class DogStatesManager : public engine::Behaviour,
                         public Korvane::Tools::Events::IKvEventListener<DogStatesManagerEvent> {
public:
    static void Reflect(engine::TypeBuilder<DogStatesManager>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnKvEvent(DogStatesManagerEvent kvEventData) override;

    // Exits the current state and enters the one of class `newStateType` (an unknown type or none
    // re-enters the current one).
    void SwitchState(std::type_index newStateType);

    // The `DogAi` on its object (looked up on first use).
    DogAi* Ai();
    DogState* CurrentState() const { return _currentState; }

    DogIdleState IdleState;
    DogPatrolState PatrolState;
    DogChaseState ChaseState;
    DogAttackState AttackState;
    // The idle times, idle animations and patrol points are drawn from here.
    DogRandom Random;

private:
    engine::Ref<DogAi> _ai;
    DogState* _currentState = nullptr;
};
