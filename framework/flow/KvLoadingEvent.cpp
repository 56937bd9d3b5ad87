/*
 * Stores the progress in one shared event object, then raises that object to the listeners.
 */
#include "framework/flow/KvLoadingEvent.h"

#include "core/events/KvEventManager.h"

using Korvane::Tools::Events::KvEventManager;

KvLoadingEvent KvLoadingEvent::_e;

void KvLoadingEvent::UpdateProgress(float progress) {
    _e.Progress = progress;
    KvEventManager::TriggerEvent(_e);
}
