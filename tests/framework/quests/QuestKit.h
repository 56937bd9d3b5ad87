#pragma once

#include <memory>
#include <string>

#include "engine/object/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/AssetDatabase.h"
#include "framework/quests/KvObjectiveProgressTracker.h"
#include "framework/quests/KvQuestManager.h"
#include "framework/quests/KvQuestObjectiveSo.h"
#include "framework/quests/KvQuestSo.h"
#include "support/Sandbox.h"

namespace kvtest {

// A tracker the test drives by hand.
class CountingTracker : public Korvane::Systems::Quest::KvObjectiveProgressTracker {
public:
    static inline int inits = 0;
    void Report(float current, float total) { SaveProgress(current, total); }
    void Finish() { Complete(); }

protected:
    void Init() override { ++inits; }
};

// The quests of tests/fixtures/quests: Q1 "Chase" (id 1, authored active; two objectives; 50 points
// and 5 gems), Q2 "Nap" (id 2; one objective; 50 points), Q3 "Climb" (id 3; one objective, no
// tracker). Each Boot is a fresh start with the stored text carried over.
class QuestKit {
public:
    using Quest = Korvane::Systems::Quest::KvQuestSo;
    using Objective = Korvane::Systems::Quest::KvQuestObjectiveSo;
    using Manager = Korvane::Systems::Quest::KvQuestManager;

    static std::string FixtureDir() { return std::string(HC_SOURCE_DIR) + "/tests/fixtures/quests"; }
    static std::string Key() {
        return "com.housecat.questtests"
               "KvQuest";
    }

    void StartEngine() {
        sandbox.reset();
        sandbox =
            std::make_unique<engine::test::Sandbox>(engine::test::SandboxOptions{.assetsDir = FixtureDir()});
        CountingTracker::inits = 0;
    }

    // The manager as a scene holds it, with the three quests authored in `totalQuests`.
    Manager* Boot(const std::string* storedText = nullptr, const std::string& managerFields = "") {
        StartEngine();
        if (storedText) engine::Prefs::SetString(Key(), *storedText);
        return CreateManager(managerFields);
    }

    Manager* CreateManager(const std::string& managerFields = "") {
        const std::string fields =
            managerFields.empty()
                ? R"("totalQuests": [{"asset": "Quests/Q1_Chase"}, {"asset": "Quests/Q2_Nap"}, {"asset": "Quests/Q3_Climb"}])"
                : managerFields;
        sandbox->LoadSceneJson(
            R"({"objects": [{"name": "Quests", "components": [{"type": "KvQuestManager", )" + fields +
            "}]}]}");
        return Manager::Instance();
    }

    Manager* Restart() {
        const std::string stored = engine::Prefs::GetString(Key());
        return Boot(&stored);
    }

    static Quest* Q(const std::string& name) { return engine::Resources::Load<Quest>("Quests/" + name); }
    static Objective* O(const std::string& name) {
        return engine::Resources::Load<Objective>("Quests/Objectives/" + name);
    }
    static CountingTracker* TrackerOf(const std::string& objective) {
        return dynamic_cast<CountingTracker*>(O(objective)->Tracker());
    }

    std::unique_ptr<engine::test::Sandbox> sandbox;
};

}  // namespace kvtest
