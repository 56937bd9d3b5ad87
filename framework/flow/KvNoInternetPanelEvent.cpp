/*
 * Both calls write their kind into the same shared event object before raising it, so listeners
 * tell them apart by the Event field.
 */
#include "framework/flow/KvNoInternetPanelEvent.h"

#include "core/events/KvEventManager.h"

using Korvane::Tools::Events::KvEventManager;

KvNoInternetPanelEvent KvNoInternetPanelEvent::_e;

void KvNoInternetPanelEvent::EnablePanel() {
    _e.Event = KvNoInternetPanelEvents::EnablePanel;
    KvEventManager::TriggerEvent(_e);
}

void KvNoInternetPanelEvent::DisablePanel() {
    _e.Event = KvNoInternetPanelEvents::DisablePanel;
    KvEventManager::TriggerEvent(_e);
}
