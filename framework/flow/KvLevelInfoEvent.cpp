/*
 * Raises the level label refresh through one static record that carries no level number.
 */
#include "framework/flow/KvLevelInfoEvent.h"

#include "core/events/KvEventManager.h"

using Korvane::Tools::Events::KvEventManager;

KvLevelInfoEvent KvLevelInfoEvent::_e;

void KvLevelInfoEvent::UpdateLevelInfo() {
    _e.Event = KvLevelInfoEvents::UpdateLevelInfo;
    KvEventManager::TriggerEvent(_e);
}
