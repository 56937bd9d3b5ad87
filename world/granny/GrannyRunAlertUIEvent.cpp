/*
 * Stores the wanted visibility in one shared event instance and broadcasts it to listeners.
 */
#include "world/granny/GrannyRunAlertUIEvent.h"

#include "core/events/KvEventManager.h"

using Korvane::Tools::Events::KvEventManager;

GrannyRunAlertUIEvent GrannyRunAlertUIEvent::_e;

void GrannyRunAlertUIEvent::SetActive(bool enable) {
    _e.Enable = enable;
    KvEventManager::TriggerEvent(_e);
}
