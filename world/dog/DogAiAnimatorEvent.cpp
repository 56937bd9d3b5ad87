/*
 * Builds and broadcasts the dog's animator records. Every static sender fills its own fields in
 * one shared record, _e, and hands over to Raise, which stamps the kind and triggers the event.
 */
#include "world/dog/DogAiAnimatorEvent.h"

#include "core/events/KvEventManager.h"

using Korvane::Tools::Events::KvEventManager;

DogAiAnimatorEvent DogAiAnimatorEvent::_e;

void DogAiAnimatorEvent::Raise(DogAiAnimatorEvents kind) {
    // Fields of earlier calls stay in the shared record: after SetInt(id, 2), a SetBool record
    // still carries IntValue 2. Listeners must read only the fields that belong to Event.
    _e.Event = kind;
    KvEventManager::TriggerEvent(_e);
}

void DogAiAnimatorEvent::SetInt(int intId, int intValue) {
    _e.IntId = intId;
    _e.IntValue = intValue;
    Raise(DogAiAnimatorEvents::SetInt);
}

void DogAiAnimatorEvent::SetBool(int boolId, bool boolValue) {
    _e.BoolId = boolId;
    _e.BoolValue = boolValue;
    Raise(DogAiAnimatorEvents::SetBool);
}

void DogAiAnimatorEvent::SetFloat(int floatId, float floatValue) {
    _e.FloatId = floatId;
    _e.FloatValue = floatValue;
    Raise(DogAiAnimatorEvents::SetFloat);
}

void DogAiAnimatorEvent::SetTrigger(int triggerId) {
    _e.TriggerId = triggerId;
    Raise(DogAiAnimatorEvents::SetTrigger);
}

void DogAiAnimatorEvent::BiteStart() {
    Raise(DogAiAnimatorEvents::BiteStart);
}

void DogAiAnimatorEvent::BiteEnd() {
    Raise(DogAiAnimatorEvents::BiteEnd);
}

void DogAiAnimatorEvent::AttackEnd() {
    Raise(DogAiAnimatorEvents::AttackEnd);
}
