/*
 * Broadcasts the cage's signals through one shared record: each public call passes its kind to
 * Raise, which must store it before triggering, since the kind is all that listeners receive.
 */
#include "world/rareitems/MouseCageEvent.h"

#include "core/events/KvEventManager.h"

using Korvane::Tools::Events::KvEventManager;

MouseCageEvent MouseCageEvent::_e;

void MouseCageEvent::Raise(MouseCageEvents kind) {
    _e.Event = kind;
    KvEventManager::TriggerEvent(_e);
}

void MouseCageEvent::Activate() { Raise(MouseCageEvents::Activate); }
void MouseCageEvent::OpenCage() { Raise(MouseCageEvents::OpenCage); }
void MouseCageEvent::CloseCage() { Raise(MouseCageEvents::CloseCage); }
void MouseCageEvent::AllRatsCaught() { Raise(MouseCageEvents::AllRatsCaught); }
void MouseCageEvent::DeActivate() { Raise(MouseCageEvents::DeActivate); }
