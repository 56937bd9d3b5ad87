/*
 * Both calls reuse one static record, so its Event must be set before each trigger; otherwise
 * listeners would get the previous call's value.
 */
#include "core/controls/KvControlsHandlerEvent.h"

#include "core/events/KvEventManager.h"

using Korvane::Tools::Events::KvEventManager;

KvControlsHandlerEvent KvControlsHandlerEvent::_e;

void KvControlsHandlerEvent::EnableControls() {
    _e.Event = KvControlsHandlerEvents::Enable;
    KvEventManager::TriggerEvent(_e);
}

void KvControlsHandlerEvent::DisableControls() {
    _e.Event = KvControlsHandlerEvents::Disable;
    KvEventManager::TriggerEvent(_e);
}
