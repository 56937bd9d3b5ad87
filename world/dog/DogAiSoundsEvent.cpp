/*
 * Broadcasts chase sound requests: both senders go through Raise, which writes the kind into one
 * shared record before triggering it.
 */
#include "world/dog/DogAiSoundsEvent.h"

#include "core/events/KvEventManager.h"

using Korvane::Tools::Events::KvEventManager;

DogAiSoundsEvent DogAiSoundsEvent::_e;

void DogAiSoundsEvent::Raise(DogAiSoundsEvents kind) {
    _e.Event = kind;
    KvEventManager::TriggerEvent(_e);
}

void DogAiSoundsEvent::PlayChasingSound() {
    Raise(DogAiSoundsEvents::PlayChasingSound);
}

void DogAiSoundsEvent::StopChasingSound() {
    Raise(DogAiSoundsEvents::StopChasingSound);
}
