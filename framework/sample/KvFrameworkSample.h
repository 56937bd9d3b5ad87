#pragma once

#include <string>
#include <vector>

#include "core/events/IKvEventListener.h"
#include "core/observables/KvObservable.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "framework/kits/KvBezierCurve.h"
#include "framework/kits/KvClickToSelect.h"
#include "framework/kits/KvSpawnManagerBase.h"
#include "framework/quests/KvObjectiveProgressTracker.h"

// The framework sample scene's own pieces: the tiny level the level flow runs, a treat spawner, a
// relay from clicks to selectable objects and a quest tracker. Only the sample scene places them.

// The level: while the level manager's level is in progress a mouse runs to and fro along a Bezier
// curve. Pounce while it is inside the reach ring and the level is won; pounce outside it, or let the
// time run out, and the level is failed. The ring's mark shows while the mouse is in reach.
class KvSampleMouseLevel : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<KvSampleMouseLevel>& r);

    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    // The Pounce button's action.
    void Pounce();
    bool InReach() const;
    bool Running() const;
    float TimeLeft() const { return _timeLeft; }

    engine::Ref<KvBezierCurve> mouse;
    engine::Ref<engine::Transform> burrowA;
    engine::Ref<engine::Transform> burrowB;
    std::vector<engine::Ref<engine::Transform>> bendsAtoB;
    engine::Ref<engine::Transform> reachRing;
    engine::Ref<engine::SceneObject> inReachMark;
    engine::Ref<engine::Text> timerText;
    float reachRadius = 0.55f;
    float runSeconds = 2.4f;
    float timeLimit = 10.0f;

private:
    void RunLeg();

    bool _towardB = true;
    bool _started = false;
    float _timeLeft = 0.0f;
};

// Spawns a treat from its templates at a random spot around its own position on each SpawnTreat();
// beyond maxTreats the oldest goes.
class KvSampleTreatSpawner : public KvSpawnManagerBase {
public:
    static void Reflect(engine::TypeBuilder<KvSampleTreatSpawner>& r);

    void OnEnable() override {}
    void OnDisable() override {}
    void SpawnTreat();
    int SpawnedCount() const { return _spawned; }

    float radius = 0.8f;
    int maxTreats = 6;
    // Called after every spawn (the quest tracker counts them).
    static inline KvObservable<> onTreatSpawned;

private:
    std::vector<engine::Ref<engine::SceneObject>> _treats;
    int _spawned = 0;
};

// Hands the click-to-select picks to the picked object's selectable parts: the last pick is selected,
// the one before deselected.
class KvSampleSelectRelay : public engine::Behaviour,
                            public Korvane::Tools::Events::IKvEventListener<KvClickToSelectEvent> {
public:
    static void Reflect(engine::TypeBuilder<KvSampleSelectRelay>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(KvClickToSelectEvent kvEventData) override;

    engine::SceneObject* Selected() const { return _selected.get(); }

private:
    engine::Ref<engine::SceneObject> _selected;
};

// Counts one kind of happening towards its objective: level wins or spawned treats.
class KvSampleCountTracker : public Korvane::Systems::Quest::KvObjectiveProgressTracker {
public:
    enum class Counts : int32_t { LevelWins = 0, TreatsSpawned = 1 };

    static void Reflect(engine::TypeBuilder<KvSampleCountTracker>& r);

    void OnDisable() override;

    Counts counts = Counts::LevelWins;
    int target = 1;

protected:
    void Init() override;

private:
    void Count();

    int _count = 0;
    bool _listening = false;
};

// Stacks its children from the top, `step` units apart (the quest rows are made at run time).
class KvSampleStack : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<KvSampleStack>& r);
    void OnLateUpdate() override;

    float step = 140.0f;
};

// The sample runs inside the game's run: while it is enabled the run's game manager plays the
// sample's levels (Next and Skip reload the sample, not the game's level) and has a leaderboard; the
// manager's own values come back when it is disabled (the scene is left).
class KvSampleGameSettings : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<KvSampleGameSettings>& r);

    void OnEnable() override;
    void OnDisable() override;

    std::string gameplaySceneName = "FrameworkSample";
    bool hasLeaderboard = true;

private:
    bool _borrowed = false;
    std::string _gameplaySceneName;
    bool _hasLeaderboard = false;
    bool _templateBasedLevels = true;
};
