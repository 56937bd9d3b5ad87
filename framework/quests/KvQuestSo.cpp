/*
 * Holds what a quest does when it is finished and claimed, and answers questions about its
 * rewards. Completing and claiming only change flags in memory, so the caller has to save
 * afterwards, as the quest manager does. Reward kinds are told apart by their type.
 */
#include "framework/quests/KvQuestSo.h"

#include "engine/log/Log.h"
#include "framework/quests/KvQuestObjectiveSo.h"
#include "framework/quests/KvRewardBase.h"

namespace Korvane::Systems::Quest {

void KvQuestSo::Reflect(engine::TypeBuilder<KvQuestSo>& r) {
    r.Field("id", &KvQuestSo::id)
        .Field("title", &KvQuestSo::title)
        .Field("description", &KvQuestSo::description)
        .Field("icon", &KvQuestSo::icon)
        .Field("isComplete", &KvQuestSo::isComplete)
        .Field("isClaimed", &KvQuestSo::isClaimed)
        .Field("isActive", &KvQuestSo::isActive)
        .Field("objectives", &KvQuestSo::objectives)
        .Field("rewardsOnCompletion", &KvQuestSo::rewardsOnCompletion);
}

void KvQuestSo::Complete() {
    isComplete = true;
    // Observers run after the flag is set but before the manager saves it.
    OnQuestComplete.Invoke(this);
}

void KvQuestSo::Claim() {
    for (const engine::Ref<KvRewardBase>& reward : rewardsOnCompletion) {
        if (!reward) continue;
        engine::Log::Info("Applied");
        reward->ApplyReward();
    }
    // Set after the loop, so it is already true when the manager saves.
    isClaimed = true;
}

// Asks for the kind of reward, not the amount: a points reward worth 0 still gives true.
bool KvQuestSo::HasPointsReward() const {
    for (const engine::Ref<KvRewardBase>& reward : rewardsOnCompletion) {
        if (dynamic_cast<KvPointsReward*>(reward.get())) return true;
    }
    return false;
}

bool KvQuestSo::HasGemsReward() const {
    for (const engine::Ref<KvRewardBase>& reward : rewardsOnCompletion) {
        if (dynamic_cast<KvGemsReward*>(reward.get())) return true;
    }
    return false;
}

int KvQuestSo::GetPointsRewardsValue() const {
    int sum = 0;
    for (const engine::Ref<KvRewardBase>& reward : rewardsOnCompletion) {
        // The cast gives null for other kinds and for empty entries, so both are skipped. Points
        // rewards of 50 and 100 beside a gems reward give 150.
        if (auto* points = dynamic_cast<KvPointsReward*>(reward.get())) sum += points->points;
    }
    return sum;
}

// Adds up gems in the same way, giving 0 when there is no gems reward.
int KvQuestSo::GetGemsRewardsValue() const {
    int sum = 0;
    for (const engine::Ref<KvRewardBase>& reward : rewardsOnCompletion) {
        if (auto* gems = dynamic_cast<KvGemsReward*>(reward.get())) sum += gems->gems;
    }
    return sum;
}

}  // namespace Korvane::Systems::Quest

HC_REGISTER_TYPE(Korvane::Systems::Quest::KvQuestSo, engine::Asset)
