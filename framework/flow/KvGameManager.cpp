/*
 * Moves the run between scenes and keeps its progress in Prefs. LoadLevel and ReloadScene both end
 * in LoadScene, which lets one LoadSceneRoutine work at a time; _sceneRoutineRunning marks it busy
 * and EndLoad frees it. A background load behind the loading scene is held back while
 * SmoothProgress raises progress records, and is then let in. The level number keeps counting
 * while the level index picks the scene, and the two part once the number passes maxLevels.
 */
#include "framework/flow/KvGameManager.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "core/constants/KvConstants.h"
#include "core/events/RegisterEvent.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManagerImpl.h"
#include "engine/time/Time.h"
#include "framework/flow/KvLevelInfoEvent.h"
#include "framework/flow/KvLoadingEvent.h"
#include "framework/flow/KvPointsEvent.h"
#include "framework/ui/KvMarkerButtons.h"

using engine::Prefs;
using Korvane::Tools::Events::RegisterEvent;
using Keys = KvConstants::KvData::KvPrefs;

namespace {
constexpr float kLoadingSceneWait = 0.5f;
constexpr float kHeldProgress = 0.9f;
constexpr float kSmoothing = 1.7f;
// The eased value closes in on 1 by ever smaller steps, so the switch waits for this threshold
// instead of 1.
constexpr float kActivateAt = 0.99f;
constexpr int kTargetFrameRate = 90;

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
}  // namespace

void KvGameManager::Reflect(engine::TypeBuilder<KvGameManager>& r) {
    r.Field("TemplateBasedLevels", &KvGameManager::_templateBasedLevels)
        .Field("MenuSceneName", &KvGameManager::_menuSceneName)
        .Field("GameplaySceneName", &KvGameManager::_gameplaySceneName)
        .Field("maxLevels", &KvGameManager::maxLevels)
        .Field("minLevelAfterMaxLevels", &KvGameManager::minLevelAfterMaxLevels)
        .Field("privacyPolicyURL", &KvGameManager::privacyPolicyURL)
        .Field("unlimitedPoints", &KvGameManager::unlimitedPoints)
        .Field("HasLeaderboard", &KvGameManager::_hasLeaderboard)
        .Field("publicLeaderboardKey", &KvGameManager::publicLeaderboardKey);
    r.Method("ReloadScene", &KvGameManager::ReloadScene);
}

// Runs on every copy, also on a later duplicate before it destroys itself.
void KvGameManager::OnCreate() {
    KvPersistentSingleton<KvGameManager>::OnCreate();
    if (_hasLeaderboard) PublicLeaderboardKey = publicLeaderboardKey;
    // Overwrites the stored balance instead of lifting a limit: later deductions still count down
    // from INT_MAX.
    if (unlimitedPoints) SetPoints(INT_MAX);
    engine::Time::SetKeepScreenAwake(true);
}

void KvGameManager::OnEnable() {
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
}

void KvGameManager::OnDisable() {
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
    KvPersistentSingleton<KvGameManager>::OnDisable();
}

void KvGameManager::OnKvEvent(KvUIButtonEvent kvEventData) {
    if (dynamic_cast<KvPrivacyPolicyButton*>(kvEventData.ButtonType.get()))
        engine::Platform::OpenURL(privacyPolicyURL);
}

void KvGameManager::OnStart() {
    engine::Time::SetTargetFrameRate(kTargetFrameRate);
    KvPersistentSingleton<KvGameManager>::OnStart();
}

int KvGameManager::GetLevelNumber() {
    return Prefs::GetInt(Keys::LevelNumber, 1);
}

void KvGameManager::SetLevelNumber(int levelNumber, bool updateUI) {
    Prefs::SetInt(Keys::LevelNumber, levelNumber);
    if (updateUI) KvLevelInfoEvent::UpdateLevelInfo();
}

int KvGameManager::GetLevel() {
    return Prefs::GetInt(Keys::Level, 1);
}

void KvGameManager::SetLevel(int level) {
    Prefs::SetInt(Keys::Level, level);
}

int KvGameManager::Points() {
    return Prefs::GetInt(Keys::Points, 0);
}

void KvGameManager::SetPoints(int value) {
    Prefs::SetInt(Keys::Points, value);
    KvPointsEvent::UpdatePoints(Points());
}

void KvGameManager::AddPoints(int amount) {
    // Summed in 64 bits so the clamp sees the true total: 2147483600 plus 100 gives 2147483700,
    // which is stored as 2147483647.
    const int64_t sum = static_cast<int64_t>(Points()) + amount;
    SetPoints(static_cast<int>(std::clamp<int64_t>(sum, INT_MIN, INT_MAX)));
}

int KvGameManager::WinCount() {
    return Prefs::GetInt(Keys::PlayerWinCount, 0);
}

void KvGameManager::SetWinCount(int value) {
    Prefs::SetInt(Keys::PlayerWinCount, value);
}

void KvGameManager::LoadScene(std::string sceneToLoad, bool loadFromLoadingScene, bool asyncLoading,
                              bool asyncScene) {
    // A set flag has two meanings. If the routine still runs, this request is dropped; if it was
    // stopped midway, nothing else would clear the flag, so the old load is abandoned and the new
    // one goes ahead.
    if (_sceneRoutineRunning) {
        if (IsRunning(_loadRoutine)) return;
        AbandonLoad();
    }
    _loadRoutine = StartRoutine(
        LoadSceneRoutine(std::move(sceneToLoad), loadFromLoadingScene, asyncLoading, asyncScene));
}

// A reversed range (minLevelAfterMaxLevels not below maxLevels) picks minLevelAfterMaxLevels.
void KvGameManager::LoadLevel(bool loadFromLoadingScene) {
    // With maxLevels at 10, level number 10 still plays its stored index, while number 11 draws a
    // random index and stores it. The level number itself is left alone, so the player's count
    // goes on.
    if (GetLevelNumber() > maxLevels) SetLevel(engine::Random::Range(minLevelAfterMaxLevels, maxLevels));
    // The loading scene, if used, is loaded synchronously and the level in the background.
    LoadScene(GetCurrentLevel(), loadFromLoadingScene, false, true);
}

void KvGameManager::ReloadScene() {
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    LoadScene(active ? active->name() : std::string(), true, false, true);
}

std::string KvGameManager::GetCurrentLevel() {
    // A template game plays its levels in one gameplay scene; otherwise each index has its own
    // scene, so index 7 gives the prefix followed by 7.
    if (_templateBasedLevels) return _gameplaySceneName;
    return KvConstants::Scenes::LevelPrefix + std::to_string(GetLevel());
}

// A load whose routine was stopped (the manager's object deactivated) would otherwise drop every later
// request, and its held scene would block the engine's load queue for good: let that scene switch in.
void KvGameManager::AbandonLoad() {
    if (_heldLoad) _heldLoad->SetAllowSceneActivation(true);
    EndLoad();
}

void KvGameManager::EndLoad() {
    _heldLoad.reset();
    _sceneRoutineRunning = false;
}

// The waits and the smoothing run on real time: a load asked for while game time is stopped (a
// paused game going home) must still finish. At the normal time scale the two clocks agree.
engine::Routine KvGameManager::LoadSceneRoutine(std::string sceneToLoad, bool loadFromLoadingScene,
                                                bool asyncLoading, bool asyncScene) {
    _sceneRoutineRunning = true;
    if (loadFromLoadingScene) {
        if (!asyncLoading) {
            engine::SceneManager::LoadScene(KvConstants::Scenes::Loading);
            co_await engine::WaitSecondsRealtime{kLoadingSceneWait};
        } else {
            std::shared_ptr<engine::AsyncOperation> loading =
                engine::SceneManager::LoadSceneAsync(KvConstants::Scenes::Loading);
            while (!loading->isDone()) co_await engine::NextFrame{};
        }
    }
    if (!asyncScene) {
        engine::SceneManager::LoadScene(sceneToLoad);
        // The running flag stays up through this wait, so another request within the half second
        // is dropped.
        co_await engine::WaitSecondsRealtime{kLoadingSceneWait};
        EndLoad();
        co_return;
    }
    std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::LoadSceneAsync(sceneToLoad);
    // Held before the first wait, so the scene cannot switch in while the shown progress is still
    // climbing.
    load->SetAllowSceneActivation(false);
    // Without a loading scene there is no progress to show, so the load is released at once and
    // the manager is free before the scene has finished loading.
    if (!loadFromLoadingScene) {
        load->SetAllowSceneActivation(true);
        EndLoad();
        co_return;
    }
    // Kept in a member as well as the local, because AbandonLoad must still reach the load after
    // this routine has been stopped.
    _heldLoad = load;
    co_await SmoothProgress(load);
    load->SetAllowSceneActivation(true);
    EndLoad();
}

// Eases the shown value toward the load's progress; with the load held at 0.9 it passes 0.99 after
// about ln(100) / 1.7 s whatever the frame rate.
engine::Routine KvGameManager::SmoothProgress(std::shared_ptr<engine::AsyncOperation> load) {
    float shown = 0.0f;
    while (!load->isDone()) {
        const float target = Clamp01(load->progress() / kHeldProgress);
        // Each frame closes a share of the remaining gap: at 0.02 s the share is 0.034, so with a
        // target of 1 the value goes from 0 to 0.034. The clamp keeps a frame longer than about
        // 0.59 s from overshooting the target.
        shown += (target - shown) * Clamp01(engine::Time::unscaledDeltaTime() * kSmoothing);
        KvLoadingEvent::UpdateProgress(shown);
        // The last value raised before this break is at least 0.99 but need not be 1, so a
        // listener should not wait for exactly 1.
        if (shown >= kActivateAt) break;
        co_await engine::NextFrame{};
    }
}

HC_REGISTER_TYPE(KvGameManager, KvBehaviour)
