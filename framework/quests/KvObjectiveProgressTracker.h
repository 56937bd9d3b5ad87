#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "framework/quests/KvQuestObjectiveSo.h"

namespace Korvane::Systems::Quest {

// Base of the game's trackers: one watches the game for one objective, reports its progress and
// completes it.
class KvObjectiveProgressTracker : public engine::Behaviour {
public:
    KvQuestObjectiveSo* Objective() const { return _objective.get(); }

    virtual void SetObjective(KvQuestObjectiveSo* objective);

protected:
    KvObjectiveProgressTracker() = default;
    explicit KvObjectiveProgressTracker(KvQuestObjectiveSo* objective) : _objective(objective) {}

    // The concrete tracker starts watching.
    virtual void Init() = 0;
    // Completes the objective, then goes with its object.
    virtual void Complete();
    // Stores currentProgress / totalProgress as the objective's progress.
    void SaveProgress(float currentProgress, float totalProgress);

    void SetObjectiveValue(KvQuestObjectiveSo* objective) { _objective = objective; }

private:
    engine::Ref<KvQuestObjectiveSo> _objective;
};

}  // namespace Korvane::Systems::Quest
