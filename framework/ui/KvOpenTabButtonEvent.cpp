/*
 * Broadcasts requests to show or hide one tab button, reusing a single static record.
 */
#include "framework/ui/KvOpenTabButtonEvent.h"

#include "core/events/KvEventManager.h"
#include "framework/ui/KvOpenTabButton.h"

using Korvane::Tools::Events::KvEventManager;

KvOpenTabButtonEvent KvOpenTabButtonEvent::_e;

void KvOpenTabButtonEvent::Enable(KvOpenTabButton* buttonType) {
    // Both fields are set before each broadcast, because the shared record still holds the
    // previous request.
    _e.Event = KvOpenTabButtonEvents::Enable;
    _e.ButtonType = buttonType;
    KvEventManager::TriggerEvent(_e);
}

void KvOpenTabButtonEvent::Disable(KvOpenTabButton* buttonType) {
    _e.Event = KvOpenTabButtonEvents::Disable;
    _e.ButtonType = buttonType;
    KvEventManager::TriggerEvent(_e);
}
