#pragma once

#include <string>

#include "core/observables/KvObservable.h"
#include "engine/object/Asset.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Template.h"

namespace Korvane::Systems::Quest {

class KvQuestSo;
class KvObjectiveProgressTracker;

// Authored objective of one quest; while tracked, a copy of its tracker template watches the game.
class KvQuestObjectiveSo : public engine::Asset {
public:
    static void Reflect(engine::TypeBuilder<KvQuestObjectiveSo>& r);

    // At most one tracker per objective for the run.
    void StartTracking();
    void StopTracking();
    void CompleteObjective();

    KvObjectiveProgressTracker* Tracker() const { return _tracker.get(); }

    static inline KvObservable<KvQuestObjectiveSo*> OnCompletion;

    engine::Ref<KvQuestSo> quest;
    int id = 0;
    std::string objectiveDescription;
    bool isCompleted = false;
    float currentProgress = 0.0f;
    engine::Ref<engine::Template> progressTracker;
    bool isTracking = false;

private:
    engine::Ref<KvObjectiveProgressTracker> _tracker;
};

}  // namespace Korvane::Systems::Quest
