/*
 * Both calls fill one static event and hand it to the event manager, so listeners must tell them
 * apart by Event and not by whether RareItem is set.
 */
#include "world/rareitems/RareItemPickableEvent.h"

#include "core/events/KvEventManager.h"
#include "world/rareitems/RareItem.h"

using Korvane::Tools::Events::KvEventManager;

RareItemPickableEvent RareItemPickableEvent::_e;

void RareItemPickableEvent::SetRareItemPickable(::RareItem* rareItem) {
    _e.Event = RareItemPickableEvents::SetRareItemPickable;
    _e.RareItem = rareItem;
    KvEventManager::TriggerEvent(_e);
}

void RareItemPickableEvent::ResetRareItemPickable() {
    _e.Event = RareItemPickableEvents::ResetRareItemPickable;
    KvEventManager::TriggerEvent(_e);
}
