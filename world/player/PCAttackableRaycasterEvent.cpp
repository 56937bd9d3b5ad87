/*
 * Writes the wanted slap state into one shared record, then hands that record to the event
 * manager.
 */
#include "world/player/PCAttackableRaycasterEvent.h"

#include "core/events/KvEventManager.h"

using Korvane::Tools::Events::KvEventManager;

PCAttackableRaycasterEvent PCAttackableRaycasterEvent::_e;

void PCAttackableRaycasterEvent::SetActive(bool enable) {
    _e.Event = PCAttackableRaycasterEvents::SetActive;
    _e.Enable = enable;
    KvEventManager::TriggerEvent(_e);
}
