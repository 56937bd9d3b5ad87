/*
 * Links the sounds toggle to the stored switch through KvSoundManager, reading it directly but
 * changing it only by event.
 */
#include "framework/audio/KvSoundToggleButton.h"

#include "framework/audio/KvSoundManager.h"
#include "framework/audio/KvSoundManagerEvent.h"

void KvSoundToggleButton::Reflect(engine::TypeBuilder<KvSoundToggleButton>& r) {
    ReflectToggle(r);
}

void KvSoundToggleButton::OnEnable() {
    KvToggleButton<KvSoundToggleButton>::OnEnable();
    SetState(KvSoundManager::SoundsOn(), true);
}

void KvSoundToggleButton::Toggle(bool immediate) {
    // The base call comes first so that the request below carries the state after toggling.
    KvToggleButton<KvSoundToggleButton>::Toggle(immediate);
    KvSoundManagerEvent::SetSoundStatus(ToggleState() == KvToggleButtonState::On);
}

HC_REGISTER_TYPE(KvSoundToggleButton, KvUIButton)
