/*
 * Runs the dog's states: OnUpdate updates the current one, and a switch comes by a direct
 * SwitchState call or as a bus event naming the wanted class. The states are members of the
 * manager, so a switch allocates nothing and only moves a pointer. Each state call is handed the
 * manager itself.
 */
#include "world/dog/DogStatesManager.h"

#include "core/events/RegisterEvent.h"
#include "world/dog/DogAi.h"

using Korvane::Tools::Events::RegisterEvent;

void DogStatesManager::Reflect(engine::TypeBuilder<DogStatesManager>& /*r*/) {}

void DogStatesManager::OnEnable() {
    RegisterEvent::KvEventStartListening<DogStatesManagerEvent>(this);
}

void DogStatesManager::OnDisable() {
    RegisterEvent::KvEventStopListening<DogStatesManagerEvent>(this);
}

DogAi* DogStatesManager::Ai() {
    if (!_ai) _ai = GetComponent<DogAi>();
    return _ai.get();
}

void DogStatesManager::OnStart() {
    Ai();
    // Must come before the idle state is entered, because idle times and animations are drawn from
    // Random.
    Random.SeedFromRun();
    _currentState = &IdleState;
    IdleState.EnterState(*this);
}

void DogStatesManager::OnUpdate() {
    if (_currentState) _currentState->UpdateState(*this);
}

void DogStatesManager::OnKvEvent(DogStatesManagerEvent kvEventData) {
    SwitchState(kvEventData.NewStateType);
}

void DogStatesManager::SwitchState(std::type_index newStateType) {
    // The pointer still names the old state during its exit and already names the new one during
    // its entry.
    if (_currentState) _currentState->ExitState(*this);
    DogState* next = _currentState;
    if (newStateType == typeid(DogIdleState)) next = &IdleState;
    else if (newStateType == typeid(DogPatrolState)) next = &PatrolState;
    else if (newStateType == typeid(DogChaseState)) next = &ChaseState;
    else if (newStateType == typeid(DogAttackState)) next = &AttackState;
    _currentState = next;
    if (_currentState) _currentState->EnterState(*this);
}

HC_REGISTER_TYPE(DogStatesManager, engine::Behaviour)
