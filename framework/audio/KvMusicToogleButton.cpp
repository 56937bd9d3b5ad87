/*
 * Links the music toggle to the stored switch through KvSoundManager, reading it directly but
 * changing it only by event.
 */
#include "framework/audio/KvMusicToogleButton.h"

#include "framework/audio/KvSoundManager.h"
#include "framework/audio/KvSoundManagerEvent.h"

void KvMusicToogleButton::Reflect(engine::TypeBuilder<KvMusicToogleButton>& r) {
    ReflectToggle(r);
}

void KvMusicToogleButton::OnEnable() {
    KvToggleButton<KvMusicToogleButton>::OnEnable();
    SetState(KvSoundManager::MusicOn(), true);
}

void KvMusicToogleButton::Toggle(bool immediate) {
    // The base call comes first so that the request below carries the state after toggling.
    KvToggleButton<KvMusicToogleButton>::Toggle(immediate);
    KvSoundManagerEvent::SetMusicStatus(ToggleState() == KvToggleButtonState::On);
}

HC_REGISTER_TYPE(KvMusicToogleButton, KvUIButton)
