/*
 * Stores the new state in one shared event object, then raises that object to the listeners.
 */
#include "framework/flow/KvLevelStateEvent.h"

#include "core/events/KvEventManager.h"

using Korvane::Tools::Events::KvEventManager;

KvLevelStateEvent KvLevelStateEvent::_e;

void KvLevelStateEvent::Trigger(KvLevelState state) {
    _e.State = state;
    KvEventManager::TriggerEvent(_e);
}
