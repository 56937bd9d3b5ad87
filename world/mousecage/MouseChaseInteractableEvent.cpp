/*
 * Broadcasts the reset signal; the event has no payload, so its arrival is the whole message.
 */
#include "world/mousecage/MouseChaseInteractableEvent.h"

#include "core/events/KvEventManager.h"

using Korvane::Tools::Events::KvEventManager;

MouseChaseInteractableEvent MouseChaseInteractableEvent::_e;

void MouseChaseInteractableEvent::Reset() { KvEventManager::TriggerEvent(_e); }
