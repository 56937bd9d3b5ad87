#include "core/time/KvGlobalTimeManagerEvent.h"

#include "core/events/KvEventManager.h"

using Korvane::Tools::Events::KvEventManager;

KvGlobalTimeManagerEvent KvGlobalTimeManagerEvent::_e;

void KvGlobalTimeManagerEvent::DoRealTime() {
    _e.Event = GlobalTimeEvents::DoRealTime;
    KvEventManager::TriggerEvent(_e);
}

void KvGlobalTimeManagerEvent::StopTime() {
    _e.Event = GlobalTimeEvents::StopTime;
    KvEventManager::TriggerEvent(_e);
}

void KvGlobalTimeManagerEvent::DoFastMotion(float normalizeAfter) {
    _e.Event = GlobalTimeEvents::DoFastMotion;
    _e.NormalizeAfter = normalizeAfter;
    KvEventManager::TriggerEvent(_e);
}

void KvGlobalTimeManagerEvent::DoSlowMotion(float normalizeAfter, float stopTimeAfter) {
    _e.Event = GlobalTimeEvents::DoSlowMotion;
    _e.NormalizeAfter = normalizeAfter;
    _e.StopTimeAfter = stopTimeAfter;
    KvEventManager::TriggerEvent(_e);
}
