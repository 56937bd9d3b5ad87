/*
 * Broadcasts the music switch by refilling one shared static event and then triggering it.
 */
#include "framework/audio/MusicOnEvent.h"

#include "core/events/KvEventManager.h"

using Korvane::Tools::Events::KvEventManager;

MusicOnEvent MusicOnEvent::_e;

void MusicOnEvent::OnStateChange(bool isOn) {
    _e.Event = MusicOnEvents::OnStateChange;
    _e.IsOn = isOn;
    KvEventManager::TriggerEvent(_e);
}
