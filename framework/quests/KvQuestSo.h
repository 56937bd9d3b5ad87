#pragma once

#include <string>
#include <vector>

#include "core/observables/KvObservable.h"
#include "engine/object/Asset.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Sprite.h"

namespace Korvane::Systems::Quest {

class KvQuestObjectiveSo;
class KvRewardBase;

// Authored quest: objectives to complete and rewards to claim. Its flags change in memory for the
// run and are stored by the quest manager.
class KvQuestSo : public engine::Asset {
public:
    static void Reflect(engine::TypeBuilder<KvQuestSo>& r);

    void Complete();
    // Gives every reward, whatever the flags say; the quest screen only offers complete, unclaimed
    // quests.
    void Claim();
    bool HasPointsReward() const;
    bool HasGemsReward() const;
    int GetPointsRewardsValue() const;
    int GetGemsRewardsValue() const;

    static inline KvObservable<KvQuestSo*> OnQuestComplete;

    int id = 0;
    std::string title;
    std::string description;
    engine::Ref<engine::Sprite> icon;
    bool isComplete = false;
    bool isClaimed = false;
    bool isActive = false;
    std::vector<engine::Ref<KvQuestObjectiveSo>> objectives;
    std::vector<engine::Ref<KvRewardBase>> rewardsOnCompletion;
};

}  // namespace Korvane::Systems::Quest
