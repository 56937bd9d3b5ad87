/*
 * Runs the end of a mini-game, from the win or lose event to the player's choice. ShowEnd copies
 * the game's data, fills the matching half of the panel and stops game time. The button events
 * then lead one of three ways: Claim pays the reward, Lose saves an attempt, and both close the
 * game; Get Time shows a video and resumes it. The copied data outlives the event, because closing
 * and resuming both need the game's object later.
 */
#include "progression/minigames/MiniGamesEndPanel.h"

#include <string>

#include "core/events/RegisterEvent.h"
#include "core/time/KvGlobalTimeManagerEvent.h"
#include "core/utilities/KvUtilities.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/audio/KvClipsContainer.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "progression/minigames/MiniGameStats.h"
#include "services/ads/Ads.h"
#include "services/economy/PlayerPrefManager.h"

using Korvane::Tools::Events::RegisterEvent;

void MiniGamesEndGetTimeButton::Reflect(engine::TypeBuilder<MiniGamesEndGetTimeButton>& r) {
    r.Field("TimerDuration", &MiniGamesEndGetTimeButton::timerDuration);
}

void MiniGamesEndPanel::Reflect(engine::TypeBuilder<MiniGamesEndPanel>& r) {
    r.Field("headerImage", &MiniGamesEndPanel::headerImage)
        .Field("winItems", &MiniGamesEndPanel::winItems)
        .Field("winText", &MiniGamesEndPanel::winText)
        .Field("rewardAmountText", &MiniGamesEndPanel::rewardAmountText)
        .Field("loseItems", &MiniGamesEndPanel::loseItems)
        .Field("loseText", &MiniGamesEndPanel::loseText);
}

void MiniGamesEndPanel::OnEnable() {
    KvUIPanel::OnEnable();
    RegisterEvent::KvEventStartListening<MiniGameEvent>(this);
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
}

// Going away while shown (the scene is left under it) lets go of the stop.
void MiniGamesEndPanel::OnDisable() {
    RegisterEvent::KvEventStopListening<MiniGameEvent>(this);
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
    ReleaseTime();
    KvUIPanel::OnDisable();
}

void MiniGamesEndPanel::OnStart() {
    _animator = GetComponent<engine::Animator>();
}

engine::Animator* MiniGamesEndPanel::PanelAnimator() {
    // Looked up on demand as well as in OnStart, so the panel can be shown before OnStart has run.
    if (!_animator) _animator = GetComponent<engine::Animator>();
    return _animator.get();
}

void MiniGamesEndPanel::EnablePanel() {
    if (engine::Animator* animator = PanelAnimator()) animator->Play("Show");
    _cursor.Free();
    KvSoundManagerEvent::PlayOneShot(KvClipsContainer::PanelAppear());
    // Showing the panel again while it holds the stop must not take a second one, since
    // ReleaseTime gives back only one.
    if (_holdsTime) return;
    _holdsTime = true;
    KvGlobalTimeManagerEvent::StopTime();
}

void MiniGamesEndPanel::DisablePanel() {
    if (engine::Animator* animator = PanelAnimator()) animator->Play("Hide");
    _cursor.Restore();
    KvSoundManagerEvent::PlayOneShot(KvClipsContainer::PanelDisappear());
    ReleaseTime();
}

void MiniGamesEndPanel::ReleaseTime() {
    // Both DisablePanel and OnDisable come here; whichever is first gives back the stop and the
    // other finds nothing to release.
    if (!_holdsTime) return;
    _holdsTime = false;
    KvGlobalTimeManagerEvent::DoRealTime();
}

void MiniGamesEndPanel::OnKvEvent(MiniGameEvent kvEventData) {
    if (kvEventData.Event == MiniGameEvents::WinGame) ShowEnd(kvEventData.GameData, true);
    if (kvEventData.Event == MiniGameEvents::LoseGame) ShowEnd(kvEventData.GameData, false);
}

void MiniGamesEndPanel::ShowEnd(const MiniGameData& gameData, bool won) {
    // Kept for Close and OnExtraTime, which reach the game's object through it.
    _gameData = gameData;
    if (headerImage) {
        headerImage->sprite = gameData.gameNameIcon;
        // Called after the sprite is set, because the native size comes from the sprite.
        headerImage->SetNativeSize();
    }
    // Both halves are hidden first, so a win that follows a loss with extra time doesn't show the
    // lose items too.
    if (winItems) winItems->SetActive(false);
    if (loseItems) loseItems->SetActive(false);
    EnablePanel();
    if (won) {
        if (winText) winText->SetText(gameData.winMessage);
        // Only remembered here; the fish are paid when Claim is pressed.
        _rewardAmount = gameData.rewardFishAmount;
        if (rewardAmountText) rewardAmountText->SetText("+" + std::to_string(_rewardAmount));
        if (winItems) winItems->SetActive(true);
    } else {
        if (loseText) loseText->SetText(gameData.loseMessage);
        if (loseItems) loseItems->SetActive(true);
    }
}

void MiniGamesEndPanel::OnKvEvent(KvUIButtonEvent kvEventData) {
    // Button events from other screens arrive here as well. A null or unrelated button fails all
    // three casts and is ignored.
    KvUIButton* button = kvEventData.ButtonType.get();
    if (dynamic_cast<MiniGamesEndClaimButton*>(button)) {
        PlayerPrefManager::SetCurrencyFish(PlayerPrefManager::CurrencyFish() + _rewardAmount);
        // Cleared once paid, so another claim before the next win adds nothing.
        _rewardAmount = 0;
        Close();
    } else if (auto* getTime = dynamic_cast<MiniGamesEndGetTimeButton*>(button)) {
        GetTime(getTime->TimerDuration());
    } else if (dynamic_cast<MiniGamesEndLoseButton*>(button)) {
        // Must come before Close: the statistics component sits on the game's object and stops
        // listening when that is switched off. The loss mark makes this save a bare attempt.
        MiniGameStatsEvent::SaveStats(0.0f);
        Close();
    }
}

// The video can end after the scene that asked for it is gone: the success action checks first.
void MiniGamesEndPanel::GetTime(float timerDuration) {
    // Without the ads service nothing happens and the panel stays open, so Lose can still be
    // chosen.
    if (!Ads::ins) return;
    engine::Ref<MiniGamesEndPanel> self(this);
    Ads::ins->ShowRVideo(
        [self, timerDuration] {
            if (self) self->OnExtraTime(timerDuration);
        },
        [] { KvUtilities::ShowToast("Ad not loaded", KvUtilities::ToastLength::LENGTH_SHORT); });
}

void MiniGamesEndPanel::OnExtraTime(float timerDuration) {
    // Closes the panel first, which also releases the time stop that would hold the resumed game
    // still.
    DisablePanel();
    // The object must be active before the event below, because the game and its statistics listen
    // only while enabled.
    if (_gameData.sceneObject) _gameData.sceneObject->SetActive(true);
    MiniGameEvent::GetTime(timerDuration);
}

void MiniGamesEndPanel::Close() {
    // Switched off before DisablePanel releases the time, so the finished game doesn't run on.
    if (_gameData.sceneObject) _gameData.sceneObject->SetActive(false);
    DisablePanel();
    // Reached from Claim and Lose only; taking extra time asks for no interstitial.
    if (Ads::ins) Ads::ins->ShowInterstitial();
}

HC_REGISTER_TYPE(MiniGamesEndClaimButton, OnePressButton)
HC_REGISTER_TYPE(MiniGamesEndGetTimeButton, OnePressButton)
HC_REGISTER_TYPE(MiniGamesEndLoseButton, OnePressButton)
HC_REGISTER_TYPE(MiniGamesEndPanel, KvUIPanel)
