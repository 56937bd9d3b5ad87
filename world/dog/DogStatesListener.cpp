/*
 * Passes the end of an attack animation on to the dog's attack state, listening on the event bus
 * only while enabled.
 */
#include "world/dog/DogStatesListener.h"

#include "core/events/RegisterEvent.h"
#include "world/dog/DogStatesManager.h"

using Korvane::Tools::Events::RegisterEvent;

void DogStatesListener::Reflect(engine::TypeBuilder<DogStatesListener>& /*r*/) {}

void DogStatesListener::OnEnable() {
    RegisterEvent::KvEventStartListening<DogAiAnimatorEvent>(this);
}

void DogStatesListener::OnDisable() {
    RegisterEvent::KvEventStopListening<DogAiAnimatorEvent>(this);
}

void DogStatesListener::OnStart() {
    _stateManager = GetComponent<DogStatesManager>();
}

void DogStatesListener::OnKvEvent(DogAiAnimatorEvent e) {
    if (e.Event != DogAiAnimatorEvents::AttackEnd) return;
    // Listening begins in OnEnable but the reference is filled in OnStart, so an event that comes
    // first looks it up here.
    if (!_stateManager) _stateManager = GetComponent<DogStatesManager>();
    if (_stateManager) _stateManager->AttackState.CheckPlayerDistance();
}

HC_REGISTER_TYPE(DogStatesListener, engine::Behaviour)
