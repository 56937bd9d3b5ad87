/*
 * Runs one level from fade to result. LoadLevelRoutine covers the screen, moves the state from
 * Start to Load, uncovers it and then either starts play or leaves the home screen up.
 * StartLevelRoutine moves to Progress, and the first of LevelComplete, LevelFailed or LevelDraw
 * moves to End and shows its panel after a delay. Button clicks arrive in OnKvEvent and lead to
 * starting, restarting, skipping, going on or going home, with KvGameManager doing the scene
 * changes and holding the stored progress.
 */
#include "framework/flow/KvLevelManager.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "core/events/RegisterEvent.h"
#include "engine/reflect/TypeInfo.h"
#include "framework/ads/KvAdsEvent.h"
#include "framework/analytics/KvAnalyticsEvent.h"
#include "framework/characters/KvCharacterSelectionUIEvent.h"
#include "framework/flow/KvFadePanelEvent.h"
#include "framework/flow/KvGameManager.h"
#include "framework/flow/KvGameplayUIManager.h"
#include "framework/flow/KvUIManager.h"
#include "framework/kits/KvLeaderBoard.h"
#include "framework/ui/KvLeaderboardButton.h"
#include "framework/ui/KvMarkerButtons.h"
#include "framework/ui/KvPlayButton.h"

using Korvane::Tools::Events::RegisterEvent;

namespace {
// Only that class counts, not its subclasses; the class lives with the character selection window.
bool IsExactlySelectCharacterButton(const KvUIButton* button) {
    // Compared by name, which spares an include of that class; renaming the class means changing
    // the string here too.
    const engine::TypeInfo* type = button ? button->typeInfo() : nullptr;
    return type && type->name == "KvSelectCharacterButton";
}
}  // namespace

void KvLevelManager::GoToHomeSettings::Reflect(engine::StructBuilder<GoToHomeSettings>& r) {
    r.Field("HomeSceneName", &GoToHomeSettings::_homeSceneName)
        .Field("LoadFromLoadingScreen", &GoToHomeSettings::_loadFromLoadingScreen)
        .Field("AsyncLoading", &GoToHomeSettings::_asyncLoading)
        .Field("AsyncScene", &GoToHomeSettings::_asyncScene);
}

void KvLevelManager::Reflect(engine::TypeBuilder<KvLevelManager>& r) {
    r.Field("levelCompleteDelay", &KvLevelManager::levelCompleteDelay)
        .Field("levelFailedDelay", &KvLevelManager::levelFailedDelay)
        .Field("levelLoadDelay", &KvLevelManager::levelLoadDelay)
        .Field("loadingScreenOnNextLevel", &KvLevelManager::loadingScreenOnNextLevel)
        .Field("TutorialLevel", &KvLevelManager::_tutorialLevel)
        .Field("nonRepeatableHomeScreen", &KvLevelManager::nonRepeatableHomeScreen)
        .Field("directGameplay", &KvLevelManager::directGameplay)
        .Field("goToHomeSettings", &KvLevelManager::goToHomeSettings)
        .Field("PointsOnLevelCompletion", &KvLevelManager::_pointsOnLevelCompletion);
    r.Method("LevelComplete", &KvLevelManager::LevelComplete)
        .Method("LevelFailed", &KvLevelManager::LevelFailed)
        .Method("LevelDraw", &KvLevelManager::LevelDraw);
}

void KvLevelManager::OnCreate() {
    KvSingleton<KvLevelManager>::OnCreate();
    _levelAttempt = 1;
}

void KvLevelManager::OnStart() {
    KvSingleton<KvLevelManager>::OnStart();
    StartRoutine(LoadLevelRoutine(nullptr));
}

void KvLevelManager::OnEnable() {
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
}

void KvLevelManager::OnDisable() {
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
}

void KvLevelManager::LoadLevel(std::function<void()> callback) {
    StartRoutine(LoadLevelRoutine(std::move(callback)));
}

void KvLevelManager::SetLevelState(KvLevelState levelState) {
    // Stored before the record is raised, so the field already holds the new state when listeners
    // are told.
    _levelState = levelState;
    KvLevelStateEvent::Trigger(levelState);
}

engine::Routine KvLevelManager::LoadLevelRoutine(std::function<void()> callback) {
    // Covers the screen at once, before the Start record goes out, and keeps it covered through
    // levelLoadDelay.
    KvFadePanelEvent::FadeIn(true);
    SetLevelState(KvLevelState::Start);
    co_await engine::WaitSeconds{levelLoadDelay};
    SetLevelState(KvLevelState::Load);
    KvFadePanelEvent::FadeOut(false);
    // Runs before the home screen flags are read, so a flag changed by the callback still counts
    // for this load.
    if (callback) callback();
    if (ForceOpenCharacterSelection || !ForceHomeScreenFilter()) ForceHomeScreen = true;
    // Must follow the line above, which could set ForceHomeScreen again. The three values make the
    // start condition below true, so play begins without Play being pressed.
    if (directGameplay) {
        ForceHomeScreen = false;
        _homeScreenShown = true;
        nonRepeatableHomeScreen = true;
    }
    // Otherwise the home screen stays as the scene shows it until the player presses Play.
    if (nonRepeatableHomeScreen && !ForceHomeScreen && _homeScreenShown) co_await StartLevelRoutine();
    if (ForceOpenCharacterSelection) KvCharacterSelectionUIEvent::EnableCharacterSelectionPanel();
    // These requests hold for one load: they are cleared only after the decisions above have read
    // them.
    RestartTriggered = false;
    ForceOpenCharacterSelection = false;
    ForceHomeScreen = false;
}

engine::Routine KvLevelManager::StartLevelRoutine() {
    if (KvUIManager* ui = KvUIManager::Instance()) ui->EnableMainMenu(false);
    SetLevelState(KvLevelState::Progress);
    TriggerLevelStartAnalyticsEvent();
    // LoadLevelRoutine awaits this routine, so there the request flags are cleared a frame after
    // play starts.
    co_await engine::NextFrame{};
}

void KvLevelManager::StartGameplay() {
    // Remembered so that a later pass through LoadLevelRoutine can start play directly. With a
    // repeatable home screen it is not set here.
    if (nonRepeatableHomeScreen) _homeScreenShown = true;
    StartRoutine(StartLevelRoutine());
}

void KvLevelManager::LevelComplete() {
    // The first result wins: a failure reported after a win is ignored, and a win reported twice
    // is rewarded once.
    if (_levelState == KvLevelState::End) return;
    // Set before the handlers run, so a handler that reports a result again returns at the check
    // above.
    SetLevelState(KvLevelState::End);
    StartRoutine(LevelCompleteRoutine());
    onLevelComplete.Invoke();
    TriggerLevelCompleteAnalyticsEvent();
}

void KvLevelManager::LevelFailed() {
    if (_levelState == KvLevelState::End) return;
    SetLevelState(KvLevelState::End);
    StartRoutine(LevelFailedRoutine());
    // Sent before the handlers run, so the number reported is that of the level just failed even
    // if a handler changes it.
    TriggerLevelFailedAnalyticsEvent();
    onLevelFailed.Invoke();
}

void KvLevelManager::LevelDraw() {
    if (_levelState == KvLevelState::End) return;
    SetLevelState(KvLevelState::End);
    // A draw follows the failed path, with the same delay and attempt count, but sends no
    // analytics event.
    StartRoutine(LevelDrawRoutine());
    onLevelDraw.Invoke();
}

engine::Routine KvLevelManager::LevelCompleteRoutine() {
    co_await engine::WaitSeconds{levelCompleteDelay};
    // Added in 64 bits and capped, so a count already at INT_MAX stays there instead of wrapping.
    const int64_t wins = static_cast<int64_t>(KvGameManager::WinCount()) + 1;
    KvGameManager::SetWinCount(static_cast<int>(std::min<int64_t>(wins, INT_MAX)));
    LevelCompleteReward();
    KvGameManager* manager = KvGameManager::Instance();
    // Reads the count after it was stored, so this win is included: with 4 wins before, 5 is
    // uploaded.
    if (manager && manager->HasLeaderboard()) KvLeaderBoard::UploadLeaderboardEntry(KvGameManager::WinCount());
    // Shown last, so the panel opens when the new wins and points are already stored.
    if (KvGameplayUIManager* ui = KvGameplayUIManager::Instance()) ui->EnableLevelComplete(true);
}

engine::Routine KvLevelManager::LevelFailedRoutine() {
    co_await engine::WaitSeconds{levelFailedDelay};
    if (KvGameplayUIManager* ui = KvGameplayUIManager::Instance()) ui->EnableLevelFailed(true);
    // Raised after the panel is shown, so the panel opens on the attempt that just failed.
    // Attempts start at 1, so after two failures the count is 3.
    ++_levelAttempt;
}

engine::Routine KvLevelManager::LevelDrawRoutine() {
    co_await engine::WaitSeconds{levelFailedDelay};
    if (KvGameplayUIManager* ui = KvGameplayUIManager::Instance()) ui->EnableLevelDraw(true);
    ++_levelAttempt;
}

void KvLevelManager::LevelCompleteReward() {
    KvGameManager::AddPoints(_pointsOnLevelCompletion);
}

void KvLevelManager::LevelUp() {
    _levelAttempt = 1;
    KvGameManager* manager = KvGameManager::Instance();
    if (!manager) return;
    // Passing false raises no label refresh. Number and index rise together here; with maxLevels
    // at 10, going from 10 to 11 leaves the index at 11 only until LoadLevel replaces it with a
    // drawn one.
    manager->SetLevelNumber(manager->GetLevelNumber() + 1, false);
    manager->SetLevel(manager->GetLevel() + 1);
}

void KvLevelManager::GoToNextLevel() {
    KvFadePanelEvent::FadeIn(false);
    // Must come before LoadLevel, which picks the scene from the stored number and index.
    LevelUp();
    if (KvGameManager* manager = KvGameManager::Instance()) manager->LoadLevel(loadingScreenOnNextLevel);
}

void KvLevelManager::GoToHome() {
    KvFadePanelEvent::FadeIn(false);
    KvGameManager* manager = KvGameManager::Instance();
    if (!manager) return;
    // A template game has a separate home scene. Otherwise the current scene is reloaded with
    // ForceHomeScreen set, which keeps LoadLevelRoutine from starting play by itself unless
    // directGameplay overrides it.
    if (manager->TemplateBasedLevels()) {
        manager->LoadScene(goToHomeSettings.HomeSceneName(), goToHomeSettings.LoadFromLoadingScreen(),
                           goToHomeSettings.AsyncLoading(), goToHomeSettings.AsyncScene());
    } else {
        ForceHomeScreen = true;
        manager->ReloadScene();
    }
}

void KvLevelManager::TriggerLevelStartAnalyticsEvent() {
    if (KvGameManager* manager = KvGameManager::Instance())
        KvAnalyticsEvent::LevelStart(manager->GetLevelNumber());
}

void KvLevelManager::TriggerLevelFailedAnalyticsEvent() {
    if (KvGameManager* manager = KvGameManager::Instance())
        KvAnalyticsEvent::LevelFailed(manager->GetLevelNumber());
}

void KvLevelManager::TriggerLevelCompleteAnalyticsEvent() {
    if (KvGameManager* manager = KvGameManager::Instance()) {
        KvAnalyticsEvent::LevelComplete(manager->GetLevelNumber());
    }
}

// By the clicked button's class; the first match wins.
void KvLevelManager::OnKvEvent(KvUIButtonEvent kvEventData) {
    KvUIButton* button = kvEventData.ButtonType.get();
    if (!button) return;
    // Tested first, so that class keeps this branch even if it also derives from one of the
    // buttons below. It closes the selection window and then starts play by the same steps as
    // StartGameplay.
    if (IsExactlySelectCharacterButton(button)) {
        KvCharacterSelectionUIEvent::DisableCharacterSelectionPanel();
        if (nonRepeatableHomeScreen) _homeScreenShown = true;
        StartRoutine(StartLevelRoutine());
    } else if (dynamic_cast<KvPlayButton*>(button)) {
        StartGameplay();
    } else if (dynamic_cast<KvNextButton*>(button)) {
        GoToNextLevel();
    } else if (dynamic_cast<KvRestartButton*>(button)) {
        KvFadePanelEvent::FadeIn(false);
        if (KvGameManager* manager = KvGameManager::Instance()) manager->ReloadScene();
    } else if (dynamic_cast<KvSkipLevelButton*>(button)) {
        // The ad may end after this manager is gone, so the callback holds a Ref and tests it
        // instead of using a raw this.
        engine::Ref<KvLevelManager> self(this);
        KvAdsEvent::ShowRewarded(
            [self] {
                if (!self) return;
                if (KvGameManager* manager = KvGameManager::Instance()) {
                    // Reported while the skipped level's number is still stored, since
                    // GoToNextLevel raises it. A skip adds no win and no points.
                    KvAnalyticsEvent::LevelComplete(manager->GetLevelNumber());
                }
                self->GoToNextLevel();
            },
            nullptr, std::string(), std::string());
    } else if (dynamic_cast<KvHomeButton*>(button)) {
        GoToHome();
    } else if (auto* leaderboard = dynamic_cast<KvLeaderboardButton*>(button)) {
        // One button class serves both ways: its activation type decides whether the leaderboard
        // opens or closes.
        if (KvUIManager* ui = KvUIManager::Instance()) {
            ui->EnableLeaderboard(leaderboard->ActivationType() ==
                                  KvConstants::Enums::ActivationType::Enable);
        }
    }
}

HC_REGISTER_TYPE(KvLevelManager, KvBehaviour)
