/*
 * Raises haptics events by filling one shared static record and passing it to the event manager.
 * Each function leaves the field it does not use at its earlier value, so listeners must check
 * Event first.
 */
#include "framework/audio/KvHapticEvent.h"

#include "core/events/KvEventManager.h"

using Korvane::Tools::Events::KvEventManager;

KvHapticEvent KvHapticEvent::_e;

void KvHapticEvent::PlayHaptics(KvHapticsPresetType pattern) {
    _e.Event = KvHapticEvents::PlayHaptics;
    _e.Pattern = pattern;
    KvEventManager::TriggerEvent(_e);
}

void KvHapticEvent::SetHapticsOnStatus(bool isOn) {
    _e.Event = KvHapticEvents::SetHapticsOnStatus;
    _e.IsOn = isOn;
    KvEventManager::TriggerEvent(_e);
}

void KvHapticEvent::OnStateChange(bool isOn) {
    _e.Event = KvHapticEvents::OnStateChange;
    _e.IsOn = isOn;
    KvEventManager::TriggerEvent(_e);
}
