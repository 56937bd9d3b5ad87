#pragma once

#include <memory>
#include <string>

#include "core/base/KvPersistentSingleton.h"
#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/time/Routine.h"
#include "framework/ui/KvUIButtonEvent.h"

namespace engine {
class AsyncOperation;
}

// The run-long service every scene change goes through, and the keeper of the stored level number,
// level index, points and wins. The first scene holds it.
class KvGameManager : public KvPersistentSingleton<KvGameManager>,
                      public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    static void Reflect(engine::TypeBuilder<KvGameManager>& r);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    virtual int GetLevelNumber();
    virtual void SetLevelNumber(int levelNumber, bool updateUI);
    virtual int GetLevel();
    virtual void SetLevel(int level);
    // Opens the privacy-policy page for a privacy-policy button; other clicks are ignored.
    void OnKvEvent(KvUIButtonEvent kvEventData) override;

    // Dropped, without a word, while another load runs; the running flag is set before this returns.
    void LoadScene(std::string sceneToLoad, bool loadFromLoadingScene, bool asyncLoading, bool asyncScene);
    void LoadLevel(bool loadFromLoadingScene);
    void ReloadScene();

    static int Points();
    // Stores the value, then raises the value read back.
    static void SetPoints(int value);
    // Adds to the stored points, held at the int range instead of wrapping.
    static void AddPoints(int amount);
    static int WinCount();
    static void SetWinCount(int value);

    bool TemplateBasedLevels() const { return _templateBasedLevels; }
    const std::string& MenuSceneName() const { return _menuSceneName; }
    const std::string& GameplaySceneName() const { return _gameplaySceneName; }
    int MaxLevels() const { return maxLevels; }
    bool HasLeaderboard() const { return _hasLeaderboard; }
    bool SceneRoutineRunning() const { return _sceneRoutineRunning; }

    // Copied from publicLeaderboardKey at creation when the game has a leaderboard.
    static inline std::string PublicLeaderboardKey;

protected:
    // The framework sample borrows the run's manager for its stay (its own levels and leaderboard).
    friend class KvSampleGameSettings;

    void SetTemplateBasedLevels(bool value) { _templateBasedLevels = value; }
    void SetMenuSceneName(std::string value) { _menuSceneName = std::move(value); }
    void SetGameplaySceneName(std::string value) { _gameplaySceneName = std::move(value); }

    int maxLevels = 1;
    int minLevelAfterMaxLevels = 4;
    std::string privacyPolicyURL;
    bool unlimitedPoints = false;
    std::string publicLeaderboardKey;

private:
    engine::Routine LoadSceneRoutine(std::string sceneToLoad, bool loadFromLoadingScene, bool asyncLoading,
                                     bool asyncScene);
    engine::Routine SmoothProgress(std::shared_ptr<engine::AsyncOperation> load);
    std::string GetCurrentLevel();
    void EndLoad();
    void AbandonLoad();

    bool _templateBasedLevels = true;
    std::string _menuSceneName = "MainMenu";
    std::string _gameplaySceneName = "Level 1";
    bool _hasLeaderboard = false;
    bool _sceneRoutineRunning = false;
    engine::RoutineHandle _loadRoutine;
    // The background load waiting for permission to switch in, while the loading screen shows.
    std::shared_ptr<engine::AsyncOperation> _heldLoad;
};
