/*
 * Shows the how-to-play picture of a mini-game once the game is activated, and starts the game
 * when the player confirms. An ActiveGame event fills in the picture and calls EnablePanel; a
 * press of the got-it button sends StartGame and then calls DisablePanel. The two calls form a
 * pair: the second plays the opposite clip and gives back the cursor the first one freed. Both
 * events are heard between OnEnable and OnDisable.
 */
#include "progression/minigames/MiniGamesStartPanel.h"

#include "core/events/RegisterEvent.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "framework/audio/KvClipsContainer.h"
#include "framework/audio/KvSoundManagerEvent.h"

using Korvane::Tools::Events::RegisterEvent;

void MiniGamesStartPanel::Reflect(engine::TypeBuilder<MiniGamesStartPanel>& r) {
    r.Field("howToPlayImage", &MiniGamesStartPanel::howToPlayImage);
}

void MiniGamesStartPanel::OnEnable() {
    RegisterEvent::KvEventStartListening<MiniGameEvent>(this);
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
}

void MiniGamesStartPanel::OnDisable() {
    RegisterEvent::KvEventStopListening<MiniGameEvent>(this);
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
}

void MiniGamesStartPanel::OnStart() {
    _animator = GetComponent<engine::Animator>();
}

// Repeats the lookup while the handle is empty, so a panel shown before OnStart still finds its
// animator. Gives null when there is none, which the callers check.
engine::Animator* MiniGamesStartPanel::PanelAnimator() {
    if (!_animator) _animator = GetComponent<engine::Animator>();
    return _animator.get();
}

void MiniGamesStartPanel::EnablePanel() {
    if (engine::Animator* animator = PanelAnimator()) animator->Play("Show");
    _cursor.Free();
    KvSoundManagerEvent::PlayOneShot(KvClipsContainer::PanelAppear());
}

void MiniGamesStartPanel::DisablePanel() {
    if (engine::Animator* animator = PanelAnimator()) animator->Play("Hide");
    _cursor.Restore();
    KvSoundManagerEvent::PlayOneShot(KvClipsContainer::PanelDisappear());
}

void MiniGamesStartPanel::OnKvEvent(MiniGameEvent kvEventData) {
    if (kvEventData.Event != MiniGameEvents::ActiveGame) return;
    if (howToPlayImage) howToPlayImage->sprite = kvEventData.GameData.howToPlayIcon;
    EnablePanel();
}

void MiniGamesStartPanel::OnKvEvent(KvUIButtonEvent kvEventData) {
    // Presses of other buttons arrive here too. The cast gives null for those and for an event
    // without a button type, so neither starts the game.
    if (!dynamic_cast<MiniGamesStartGotItButton*>(kvEventData.ButtonType.get())) return;
    MiniGameEvent::StartGame();
    DisablePanel();
}

HC_REGISTER_TYPE(MiniGamesStartGotItButton, OnePressButton)
HC_REGISTER_TYPE(MiniGamesStartPanel, KvUIPanel)
