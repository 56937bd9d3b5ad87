/*
 * Puts the item into one shared record and broadcasts it; the record keeps that reference until
 * the next call.
 */
#include "world/rareitems/CakeRareItemEvent.h"

#include "core/events/KvEventManager.h"
#include "world/props/Interactable.h"

using Korvane::Tools::Events::KvEventManager;

CakeRareItemEvent CakeRareItemEvent::_e;

void CakeRareItemEvent::Reset(const engine::Ref<Interactable>& item) {
    _e.Item = item;
    KvEventManager::TriggerEvent(_e);
}
