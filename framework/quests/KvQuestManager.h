#pragma once

#include <string>
#include <vector>

#include "core/base/KvPersistentSingleton.h"
#include "engine/object/Ref.h"
#include "framework/quests/KvQuestSo.h"

namespace Korvane::Systems::Quest {

class KvQuestObjectiveSo;

// Keeper of the quests: restores their flags and objective progress from the stored text, keeps the
// active list and the trackers of its quests, and saves after every change.
class KvQuestManager : public KvPersistentSingleton<KvQuestManager> {
public:
    static void Reflect(engine::TypeBuilder<KvQuestManager>& r);

    void OnCreate() override;
    void OnDisable() override;

    void SaveQuestsInfoFromAssets();
    void LoadQuestInfoToAssets();
    // A quest added twice is listed twice; its objectives keep one tracker each.
    void AddToActiveQuest(KvQuestSo* questToAdd);
    void RemoveFromActiveQuest(KvQuestSo* questToRemove);
    void CompleteObjective(KvQuestSo* quest, KvQuestObjectiveSo* objective);
    void Claim(KvQuestSo* questToClaim);
    bool HasClaimableQuest() const;

    // The key: the application identifier followed by "KvQuest".
    static std::string QuestKey();

    std::vector<engine::Ref<KvQuestSo>> activeQuests;
    std::vector<engine::Ref<KvQuestSo>> totalQuests;
    bool autoLoadQuests = false;
    std::string questPath = "Quests/";

private:
    void Init();
    void ResetAssetsInEditor();
};

// Hands its quest to the player, from an editor-bound callback.
class KvQuestGiver : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<KvQuestGiver>& r);

    void GiveQuest();

    engine::Ref<KvQuestSo> quest;
};

}  // namespace Korvane::Systems::Quest
