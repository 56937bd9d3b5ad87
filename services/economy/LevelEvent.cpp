/*
 * Both raises fill one shared static record and then trigger it, so listeners must check Event to
 * know which of the two values is fresh.
 */
#include "services/economy/LevelEvent.h"

#include "core/events/KvEventManager.h"

using Korvane::Tools::Events::KvEventManager;

LevelEvent LevelEvent::_e;

void LevelEvent::OnUpdateLevelProgress(float value) {
    _e.Event = LevelEvents::OnUpdateLevelProgress;
    _e.LevelProgressValue = value;
    KvEventManager::TriggerEvent<LevelEvent>(_e);
}

void LevelEvent::OnUpdateLevel(int value) {
    _e.Event = LevelEvents::OnUpdateLevel;
    _e.LevelValue = value;
    KvEventManager::TriggerEvent<LevelEvent>(_e);
}
