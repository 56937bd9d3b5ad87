/*
 * Broadcasts the sound switch through one reused static event, filled before it is triggered.
 */
#include "framework/audio/SoundOnEvent.h"

#include "core/events/KvEventManager.h"

using Korvane::Tools::Events::KvEventManager;

SoundOnEvent SoundOnEvent::_e;

void SoundOnEvent::OnStateChange(bool isOn) {
    _e.Event = SoundOnEvents::OnStateChange;
    _e.IsOn = isOn;
    KvEventManager::TriggerEvent(_e);
}
