/*
 * Plain records for the stored quest text. The quest manager fills them from the quest assets when
 * saving, and when loading it copies their flags and progress back to the assets with the same
 * ids. Each quest record holds the records of its own objectives.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/TypeBuilder.h"

// Stored progress of one objective, matched back by id.
struct KvQuestObjectiveData {
    // Looked up only among the objectives of the quest with the record's id, so two quests may
    // reuse the same objective id.
    int id = 0;
    // Written with each save but not copied back on load, so the asset's text wins.
    std::string objectiveDescription;
    bool isCompleted = false;
    // A fraction of the objective's total: 3 of 4 is kept as 0.75.
    float currentProgress = 0.0f;

    KvQuestObjectiveData() = default;
    // Takes the text by value and moves it, which spares a second copy.
    KvQuestObjectiveData(int id, std::string objectiveDescription, bool isCompleted, float currentProgress)
        : id(id),
          objectiveDescription(std::move(objectiveDescription)),
          isCompleted(isCompleted),
          currentProgress(currentProgress) {}

    static void Reflect(engine::StructBuilder<KvQuestObjectiveData>& r) {
        r.Field("id", &KvQuestObjectiveData::id)
            .Field("objectiveDescription", &KvQuestObjectiveData::objectiveDescription)
            .Field("isCompleted", &KvQuestObjectiveData::isCompleted)
            .Field("currentProgress", &KvQuestObjectiveData::currentProgress);
    }
};

namespace Korvane::Systems::Quest {

// Stored flags of one quest, matched back by id; the texts are written but never read back.
struct KvQuestData {
    int id = 0;
    std::string title;
    std::string description;
    bool isComplete = false;
    // Claiming leaves isComplete set, so a claimed quest normally has both flags on.
    bool isClaimed = false;
    bool isActive = false;
    std::vector<KvQuestObjectiveData> objectives;

    KvQuestData() = default;
    KvQuestData(int id, std::string title, std::string description, bool isComplete, bool isClaimed,
                bool isActive, std::vector<KvQuestObjectiveData> objectives)
        : id(id),
          title(std::move(title)),
          description(std::move(description)),
          isComplete(isComplete),
          isClaimed(isClaimed),
          isActive(isActive),
          objectives(std::move(objectives)) {}

    static void Reflect(engine::StructBuilder<KvQuestData>& r) {
        r.Field("id", &KvQuestData::id)
            .Field("title", &KvQuestData::title)
            .Field("description", &KvQuestData::description)
            .Field("isComplete", &KvQuestData::isComplete)
            .Field("isClaimed", &KvQuestData::isClaimed)
            .Field("isActive", &KvQuestData::isActive)
            .Field("objectives", &KvQuestData::objectives);
    }
};

}  // namespace Korvane::Systems::Quest
