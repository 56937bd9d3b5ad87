/*
 * Raises both cake events by writing the kind into one shared static record and handing it to
 * KvEventManager.
 */
#include "world/cake/CakeEvent.h"

#include "core/events/KvEventManager.h"

using Korvane::Tools::Events::KvEventManager;

CakeEvent CakeEvent::_e;

void CakeEvent::GrannyReachedStandPoint() {
    _e.Event = CakeEvents::GrannyReachedStandPoint;
    KvEventManager::TriggerEvent(_e);
}

void CakeEvent::ResetCake() {
    _e.Event = CakeEvents::ResetCake;
    KvEventManager::TriggerEvent(_e);
}
