/*
 * Each raising function fills the shared record and dispatches it; the stop and resume requests
 * adjust the hold counter first, because the manager reads that counter while it handles a resume.
 */
#include "core/time/KvGlobalTimeManagerEvent.h"

#include "core/events/KvEventManager.h"
#include "core/time/KvTimeStops.h"

using Korvane::Tools::Events::KvEventManager;

KvGlobalTimeManagerEvent KvGlobalTimeManagerEvent::_e;

// Counted here, once per request, however many managers hear it.
void KvGlobalTimeManagerEvent::DoRealTime() {
    if (KvTimeStops* stops = KvTimeStops::Get()) stops->Release();
    _e.Event = GlobalTimeEvents::DoRealTime;
    KvEventManager::TriggerEvent(_e);
}

void KvGlobalTimeManagerEvent::StopTime() {
    if (KvTimeStops* stops = KvTimeStops::Get()) stops->Hold();
    _e.Event = GlobalTimeEvents::StopTime;
    KvEventManager::TriggerEvent(_e);
}

void KvGlobalTimeManagerEvent::DoFastMotion(float normalizeAfter) {
    // StopTimeAfter may still hold a value from an earlier slow motion; the manager reads it for
    // slow motion only.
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
