/*
 * Announces a caught mouse by filling one shared static record and triggering it, so no record is
 * built per catch.
 */
#include "world/mousecage/MouseChaseRatsEvent.h"

#include "core/events/KvEventManager.h"
#include "world/mousecage/MouseChaseRat.h"

using Korvane::Tools::Events::KvEventManager;

MouseChaseRatsEvent MouseChaseRatsEvent::_e;
const KvRunStatics::Entry MouseChaseRatsEvent::_runReset{[] { _e = MouseChaseRatsEvent{}; }};

void MouseChaseRatsEvent::RatDetected(MouseChaseRat* rat) {
    _e.Rat = rat;
    KvEventManager::TriggerEvent(_e);
}
