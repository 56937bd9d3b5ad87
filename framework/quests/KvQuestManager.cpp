/*
 * Moves quest state between the quest assets in memory and one text in the preferences. On
 * creation it restores the assets from that text, or writes the text if none is usable, and then
 * activates the quests flagged active. Later, adding, removing, completing or claiming changes the
 * assets first and then saves, which rewrites the whole text and raises the quest event. Saving
 * walks totalQuests while the claim check walks activeQuests, so a quest has to be in both to be
 * stored and offered for claiming.
 */
#include "framework/quests/KvQuestManager.h"

#include <algorithm>

#include "core/constants/KvConstants.h"
#include "core/data/KvJsonHelper.h"
#include "engine/data/JsonUtility.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/AssetDatabase.h"
#include "framework/quests/KvQuestData.h"
#include "framework/quests/KvQuestManagerEvent.h"
#include "framework/quests/KvQuestObjectiveSo.h"

namespace Korvane::Systems::Quest {

void KvQuestManager::Reflect(engine::TypeBuilder<KvQuestManager>& r) {
    r.Field("activeQuests", &KvQuestManager::activeQuests)
        .Field("totalQuests", &KvQuestManager::totalQuests)
        .Field("autoLoadQuests", &KvQuestManager::autoLoadQuests)
        .Field("questPath", &KvQuestManager::questPath);
    r.Method("SaveQuestsInfoFromAssets", &KvQuestManager::SaveQuestsInfoFromAssets)
        .Method("LoadQuestInfoToAssets", &KvQuestManager::LoadQuestInfoToAssets);
}

std::string KvQuestManager::QuestKey() {
    return engine::Platform::applicationIdentifier() + KvConstants::KvData::KvPrefs::Quest;
}

void KvQuestManager::OnCreate() {
    // The singleton base is set up before Init, because trackers started there look the manager up
    // through Instance().
    KvPersistentSingleton::OnCreate();
    Init();
}

// Unreadable stored text counts as none: the authored flags are stored over it.
void KvQuestManager::Init() {
    // Loaded quests replace the list set in the editor; with the flag off, that list is used as it
    // is.
    if (autoLoadQuests) {
        totalQuests.clear();
        for (KvQuestSo* quest : engine::Resources::LoadAll<KvQuestSo>(questPath))
            totalQuests.emplace_back(quest);
    }
    const std::string stored = engine::Prefs::GetString(QuestKey());
    // The probe only tests whether the text parses; LoadQuestInfoToAssets reads it again.
    KvJsonHelper::Wrapper<KvQuestData> probe;
    if (stored.empty() || !engine::JsonUtility::FromJson(stored, probe)) {
        SaveQuestsInfoFromAssets();
    } else {
        LoadQuestInfoToAssets();
    }
    // Activating a quest saves and raises an event, so the loop runs over a copy that stays valid
    // even if a listener changes totalQuests.
    const std::vector<engine::Ref<KvQuestSo>> quests = totalQuests;
    for (const engine::Ref<KvQuestSo>& quest : quests) {
        // Each activation saves again: with no stored text and three active quests, the text is
        // written four times during Init.
        if (quest && quest->isActive) AddToActiveQuest(quest.get());
    }
}

// Rebuilds the whole text from totalQuests; a quest missing from that list is not stored, even
// while active.
void KvQuestManager::SaveQuestsInfoFromAssets() {
    std::vector<KvQuestData> records;
    for (const engine::Ref<KvQuestSo>& quest : totalQuests) {
        if (!quest) continue;
        KvQuestData record(quest->id, quest->title, quest->description, quest->isComplete, quest->isClaimed,
                           quest->isActive, {});
        for (const engine::Ref<KvQuestObjectiveSo>& objective : quest->objectives) {
            if (!objective) continue;
            record.objectives.emplace_back(objective->id, objective->objectiveDescription,
                                           objective->isCompleted, objective->currentProgress);
        }
        records.push_back(std::move(record));
    }
    const std::string text = KvJsonHelper::ToJson(records);
    engine::Prefs::SetString(QuestKey(), text);
    engine::Log::Info(text);
    // Raised once the text is written; HasClaimableQuest answers from the flags in memory, not
    // from the text.
    KvQuestManagerEvent::CheckClaimableQuests();
}

// Changes flags and progress only. It neither fills activeQuests nor starts trackers; Init does
// that afterwards from the restored isActive.
void KvQuestManager::LoadQuestInfoToAssets() {
    const std::vector<KvQuestData> stored =
        KvJsonHelper::FromJson<KvQuestData>(engine::Prefs::GetString(QuestKey()));
    for (const KvQuestData& record : stored) {
        // The first quest with the id takes the record, so ids must be unique within totalQuests.
        auto quest = std::find_if(totalQuests.begin(), totalQuests.end(),
                                  [&](const engine::Ref<KvQuestSo>& q) { return q && q->id == record.id; });
        // A record whose quest no longer exists is dropped, and a quest without a record keeps its
        // current flags.
        if (quest == totalQuests.end()) continue;
        (*quest)->isComplete = record.isComplete;
        (*quest)->isClaimed = record.isClaimed;
        (*quest)->isActive = record.isActive;
        for (const KvQuestObjectiveData& saved : record.objectives) {
            for (const engine::Ref<KvQuestObjectiveSo>& objective : (*quest)->objectives) {
                if (!objective || objective->id != saved.id) continue;
                objective->isCompleted = saved.isCompleted;
                objective->currentProgress = saved.currentProgress;
                break;
            }
        }
    }
    KvQuestManagerEvent::CheckClaimableQuests();
}

void KvQuestManager::AddToActiveQuest(KvQuestSo* questToAdd) {
    if (!questToAdd) return;
    engine::Ref<KvQuestSo> quest(questToAdd);
    // Set before the save below, so the quest is active again after the next start.
    quest->isActive = true;
    activeQuests.push_back(quest);
    for (const engine::Ref<KvQuestObjectiveSo>& objective : quest->objectives) {
        // Does nothing for an objective that is already tracked.
        if (objective) objective->StartTracking();
    }
    SaveQuestsInfoFromAssets();
}

// The flag is cleared and the trackers are stopped even if the quest was not in the active list.
void KvQuestManager::RemoveFromActiveQuest(KvQuestSo* questToRemove) {
    if (!questToRemove) return;
    questToRemove->isActive = false;
    auto found = std::find_if(activeQuests.begin(), activeQuests.end(),
                              [&](const engine::Ref<KvQuestSo>& q) { return q.get() == questToRemove; });
    if (found != activeQuests.end()) activeQuests.erase(found);
    for (const engine::Ref<KvQuestObjectiveSo>& objective : questToRemove->objectives) {
        if (objective) objective->StopTracking();
    }
    SaveQuestsInfoFromAssets();
}

// The objective must already have its isCompleted flag set, since the check below reads the flags;
// the second argument is not used.
void KvQuestManager::CompleteObjective(KvQuestSo* quest, KvQuestObjectiveSo*) {
    if (!quest) return;
    // Empty entries count as done, and all_of is true for an empty list. With two completed
    // objectives and one empty entry the quest completes.
    const bool allDone =
        std::all_of(quest->objectives.begin(), quest->objectives.end(),
                    [](const engine::Ref<KvQuestObjectiveSo>& o) { return !o || o->isCompleted; });
    if (allDone) quest->Complete();
    // Saves even when the quest is not finished yet, so the single objective's completion is kept.
    SaveQuestsInfoFromAssets();
}

void KvQuestManager::Claim(KvQuestSo* questToClaim) {
    if (!questToClaim) return;
    questToClaim->Claim();
    // Saving after the claim stores isClaimed and raises the event that lets the panel button drop
    // its mark.
    SaveQuestsInfoFromAssets();
}

// Claimed quests can stay in the active list, hence the check on isClaimed as well.
bool KvQuestManager::HasClaimableQuest() const {
    return std::any_of(activeQuests.begin(), activeQuests.end(),
                       [](const engine::Ref<KvQuestSo>& q) { return q && q->isComplete && !q->isClaimed; });
}

void KvQuestManager::OnDisable() {
    // The reset touches the assets but does not save, so the stored text keeps the progress of the
    // run.
    if (engine::Platform::isEditor()) ResetAssetsInEditor();
    KvPersistentSingleton::OnDisable();
}

// A run in the editor leaves the authored assets as they were.
void KvQuestManager::ResetAssetsInEditor() {
    for (const engine::Ref<KvQuestSo>& quest : totalQuests) {
        if (!quest) continue;
        quest->isActive = true;
        quest->isComplete = false;
        quest->isClaimed = false;
        for (const engine::Ref<KvQuestObjectiveSo>& objective : quest->objectives) {
            if (!objective) continue;
            objective->isCompleted = false;
            objective->currentProgress = 0.0f;
            // StartTracking returns early while this is set, so a leftover true would keep the
            // next run from creating a tracker.
            objective->isTracking = false;
        }
    }
}

void KvQuestGiver::Reflect(engine::TypeBuilder<KvQuestGiver>& r) {
    r.Field("quest", &KvQuestGiver::quest);
    r.Method("GiveQuest", &KvQuestGiver::GiveQuest);
}

void KvQuestGiver::GiveQuest() {
    // A missing manager makes this a no-op, and AddToActiveQuest ignores an empty quest.
    if (KvQuestManager* manager = KvQuestManager::Instance()) manager->AddToActiveQuest(quest.get());
}

}  // namespace Korvane::Systems::Quest

HC_REGISTER_TYPE(Korvane::Systems::Quest::KvQuestManager, KvBehaviour)
HC_REGISTER_TYPE(Korvane::Systems::Quest::KvQuestGiver, engine::Behaviour)
