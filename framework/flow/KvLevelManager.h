/*
 * Keeps the phase of the current level in the instance, and what has to outlast one manager in
 * statics. Other code drives it through the public calls and button events, and learns the outcome
 * from the state getter or the static observables. The load, complete and failed routines are
 * virtual, as are the reward, analytics and navigation steps, so a game can replace them singly;
 * the start and draw routines are private and not virtual.
 */
#pragma once

#include <functional>
#include <string>

#include "core/base/KvRunStatics.h"
#include "core/base/KvSingleton.h"
#include "core/events/IKvEventListener.h"
#include "core/observables/KvObservable.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/time/Routine.h"
#include "framework/flow/KvLevelStateEvent.h"
#include "framework/ui/KvUIButtonEvent.h"

// Runs one level of a game made of numbered levels: Start, Load, (home screen until Play), Progress,
// End; fades the screen, pays points for a completed level and moves on at the level panels' buttons.
class KvLevelManager : public KvSingleton<KvLevelManager>,
                       public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    // How the way home loads the home scene.
    struct GoToHomeSettings {
        static void Reflect(engine::StructBuilder<GoToHomeSettings>& r);
        const std::string& HomeSceneName() const { return _homeSceneName; }
        bool LoadFromLoadingScreen() const { return _loadFromLoadingScreen; }
        bool AsyncLoading() const { return _asyncLoading; }
        bool AsyncScene() const { return _asyncScene; }

    protected:
        // Other code can only read these values, through the const getters; Reflect can still bind
        // them because it is a member.
        std::string _homeSceneName = "Home";
        bool _loadFromLoadingScreen = true;
        bool _asyncLoading = false;
        bool _asyncScene = true;
    };

    static void Reflect(engine::TypeBuilder<KvLevelManager>& r);

    void OnCreate() override;
    void OnStart() override;
    void OnKvEvent(KvUIButtonEvent kvEventData) override;
    void OnEnable() override;
    void OnDisable() override;

    void LoadLevel(std::function<void()> callback);
    // Each ignored once the level has ended.
    void LevelComplete();
    void LevelFailed();
    void LevelDraw();
    void SetLevelState(KvLevelState levelState);
    virtual void LevelUp();

    KvLevelState LevelState() const { return _levelState; }
    int PointsOnLevelCompletion() const { return _pointsOnLevelCompletion; }
    bool TutorialLevel() const { return _tutorialLevel; }

    // Static, so a listener can subscribe without finding a manager first. The subscription is not
    // tied to a manager's lifetime, so a listener has to remove itself, as KvOnLevelComplete does
    // in OnDisable.
    static inline KvObservable<> onLevelComplete;
    static inline KvObservable<> onLevelFailed;
    static inline KvObservable<> onLevelDraw;
    // These flags keep their value when one manager is replaced by another, which lets a script
    // set them in one scene for the next load to read.
    static inline bool RestartTriggered = false;
    static inline bool ForceHomeScreen = false;
    static inline bool ForceOpenCharacterSelection = false;
    static int LevelAttempt() { return _levelAttempt; }
    static bool HomeScreenShown() { return _homeScreenShown; }

    float levelCompleteDelay = 2.0f;
    float levelFailedDelay = 2.0f;
    float levelLoadDelay = 2.0f;
    bool nonRepeatableHomeScreen = false;
    bool directGameplay = false;

protected:
    virtual engine::Routine LoadLevelRoutine(std::function<void()> callback);
    virtual void TriggerLevelStartAnalyticsEvent();
    virtual void TriggerLevelFailedAnalyticsEvent();
    virtual void TriggerLevelCompleteAnalyticsEvent();
    virtual bool ForceHomeScreenFilter() { return true; }
    virtual engine::Routine LevelCompleteRoutine();
    virtual engine::Routine LevelFailedRoutine();
    virtual void LevelCompleteReward();
    virtual void GoToNextLevel();
    virtual void GoToHome();
    void StartGameplay();
    void ResetLevelAttempts() { _levelAttempt = 1; }

    bool loadingScreenOnNextLevel = false;
    GoToHomeSettings goToHomeSettings;

private:
    engine::Routine StartLevelRoutine();
    engine::Routine LevelDrawRoutine();

    bool _tutorialLevel = false;
    // Per instance, unlike the statics below, so a new manager begins at Start.
    KvLevelState _levelState = KvLevelState::Start;
    int _pointsOnLevelCompletion = 10;

    static inline bool _homeScreenShown = false;
    // Counts from 1, so the first try is attempt 1, and ResetLevelAttempts goes back to 1 rather
    // than 0.
    static inline int _levelAttempt = 1;
    // The initialisers above run once per process, so this entry holds the code that puts the
    // values back for a new run. It repeats those defaults: change a default in both places, and
    // add a line here for a new flag.
    static inline const KvRunStatics::Entry _runReset{[] {
        RestartTriggered = false;
        ForceHomeScreen = false;
        ForceOpenCharacterSelection = false;
        _homeScreenShown = false;
        _levelAttempt = 1;
    }};
};
