/*
 * Ties button presses to click sounds: while enabled, the manager listens for button events, picks
 * a clip by the button's class and plays it once through the sound event.
 */
#include "services/menu/SoundManager.h"

#include "core/events/RegisterEvent.h"
#include "framework/audio/KvClipsContainer.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "framework/ui/KvUIButton.h"
#include "services/ui/ButtonClass.h"

using Korvane::Tools::Events::RegisterEvent;

void SoundManager::OnEnable() {
    KvSoundManager::OnEnable();
    // Listening starts after the base class is enabled and stops before it is disabled, so no
    // press is handled outside that span.
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
}

void SoundManager::OnDisable() {
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
    KvSoundManager::OnDisable();
}

// First match wins; buttons of later subsystems are matched by their registered class name.
void SoundManager::OnKvEvent(KvUIButtonEvent kvEventData) {
    const KvUIButton* button = kvEventData.ButtonType.get();
    // The plain click is the fallback, kept for a button that matches none of the classes below.
    engine::AudioClip* clip = KvClipsContainer::ClickButton();
    if (IsOfClass(button, "PlayButton") || IsOfClass(button, "DressupNextButton")) {
        clip = KvClipsContainer::ClickPlayButton();
    } else if (IsOfClass(button, "KvHapticsToggleButton")) {
        clip = KvClipsContainer::ClickInSettings();
    } else if (IsOfClass(button, "TaskBarHintButton") || IsOfClass(button, "TaskComplete2XValueButton") ||
               IsOfClass(button, "TaskComplete2XValueTutorialButton")) {
        clip = KvClipsContainer::ClickAdButton();
    }
    KvSoundManagerEvent::PlayOneShot(clip);
}

HC_REGISTER_TYPE(SoundManager, KvSoundManager)
