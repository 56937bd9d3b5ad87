/*
 * Links the haptics toggle to the stored switch: enabling reads it, and toggling raises a request
 * that KvHapticsManager stores.
 */
#include "framework/audio/KvHapticsToggleButton.h"

#include "framework/audio/KvHapticEvent.h"
#include "framework/audio/KvHapticsManager.h"

void KvHapticsToggleButton::Reflect(engine::TypeBuilder<KvHapticsToggleButton>& r) {
    ReflectToggle(r);
}

void KvHapticsToggleButton::OnEnable() {
    KvToggleButton<KvHapticsToggleButton>::OnEnable();
    SetState(KvHapticsManager::HapticsOn(), true);
}

void KvHapticsToggleButton::Toggle(bool immediate) {
    // The base call comes first so that ToggleState, read below, gives the resulting state.
    KvToggleButton<KvHapticsToggleButton>::Toggle(immediate);
    KvHapticEvent::SetHapticsOnStatus(ToggleState() == KvToggleButtonState::On);
}

HC_REGISTER_TYPE(KvHapticsToggleButton, KvUIButton)
