/*
 * Raises a named event by storing the name in one shared record and dispatching that record.
 */
#include "core/events/KvGameEvent.h"

#include "core/events/KvEventManager.h"

namespace Korvane::Tools::Events {

KvGameEvent KvGameEvent::_e;

void KvGameEvent::Trigger(std::string eventName) {
    _e.EventName_ = std::move(eventName);
    KvEventManager::TriggerEvent<KvGameEvent>(_e);
}

}  // namespace Korvane::Tools::Events
