/*
 * Links a concrete tracker to its objective: being given one starts the watching through Init,
 * progress goes to the objective and is saved, and completion ends the tracker.
 */
#include "framework/quests/KvObjectiveProgressTracker.h"

#include "engine/object/Objects.h"
#include "framework/quests/KvQuestManager.h"

namespace Korvane::Systems::Quest {

void KvObjectiveProgressTracker::SetObjective(KvQuestObjectiveSo* objective) {
    _objective = objective;
    // Init runs after the assignment, so it can already read Objective().
    Init();
}

void KvObjectiveProgressTracker::SaveProgress(float currentProgress, float totalProgress) {
    // For example, 3 of 4 stores 0.75.
    if (!_objective) return;
    // A total of zero would store a progress the stored text cannot hold.
    _objective->currentProgress = totalProgress > 0.0f ? currentProgress / totalProgress : 0.0f;
    if (KvQuestManager* manager = KvQuestManager::Instance()) manager->SaveQuestsInfoFromAssets();
}

void KvObjectiveProgressTracker::Complete() {
    if (_objective) _objective->CompleteObjective();
    engine::Destroy(gameObject());
}

}  // namespace Korvane::Systems::Quest

HC_REGISTER_TYPE(Korvane::Systems::Quest::KvObjectiveProgressTracker, engine::Behaviour)
