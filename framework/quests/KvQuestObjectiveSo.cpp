/*
 * Runs an objective from tracking to completion. Starting puts a copy of the tracker template
 * under the quest manager and hands it this objective; the tracker later calls CompleteObjective,
 * which tells the manager first and the observers last.
 */
#include "framework/quests/KvQuestObjectiveSo.h"

#include "engine/object/Objects.h"
#include "framework/quests/KvObjectiveProgressTracker.h"
#include "framework/quests/KvQuestManager.h"

namespace Korvane::Systems::Quest {

void KvQuestObjectiveSo::Reflect(engine::TypeBuilder<KvQuestObjectiveSo>& r) {
    r.Field("quest", &KvQuestObjectiveSo::quest)
        .Field("id", &KvQuestObjectiveSo::id)
        .Field("objectiveDescription", &KvQuestObjectiveSo::objectiveDescription)
        .Field("isCompleted", &KvQuestObjectiveSo::isCompleted)
        .Field("currentProgress", &KvQuestObjectiveSo::currentProgress)
        .Field("progressTracker", &KvQuestObjectiveSo::progressTracker)
        .Field("isTracking", &KvQuestObjectiveSo::isTracking);
}

// The tracker lives under the manager's object, so it survives scene loads with it.
void KvQuestObjectiveSo::StartTracking() {
    if (isTracking) return;
    // Set before the checks, so an objective without a tracker template also counts as tracked.
    isTracking = true;
    KvQuestManager* manager = KvQuestManager::Instance();
    if (!progressTracker || !manager) return;
    engine::SceneObject* copy = engine::Instantiate(progressTracker.get(), manager->transform());
    _tracker = copy ? copy->GetComponentInChildren<KvObjectiveProgressTracker>(true) : nullptr;
    // This call also starts the watching, as SetObjective runs Init.
    if (_tracker) _tracker->SetObjective(this);
}

void KvQuestObjectiveSo::StopTracking() {
    // Cleared so that a later StartTracking can create a new tracker.
    isTracking = false;
    if (_tracker) engine::Destroy(_tracker->gameObject());
}

void KvQuestObjectiveSo::CompleteObjective() {
    // Has to come before the manager call, which reads this flag to decide whether the quest is
    // complete.
    isCompleted = true;
    if (KvQuestManager* manager = KvQuestManager::Instance()) manager->CompleteObjective(quest.get(), this);
    OnCompletion.Invoke(this);
}

}  // namespace Korvane::Systems::Quest

HC_REGISTER_TYPE(Korvane::Systems::Quest::KvQuestObjectiveSo, engine::Asset)
