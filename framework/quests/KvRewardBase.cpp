/*
 * Pays out quest rewards: points go to the game manager and are then announced, while gems are
 * only announced.
 */
#include "framework/quests/KvRewardBase.h"

#include "framework/flow/KvGameManager.h"

namespace Korvane::Systems::Quest {

void KvPointsReward::Reflect(engine::TypeBuilder<KvPointsReward>& r) {
    r.Field("points", &KvPointsReward::points);
}

void KvPointsReward::ApplyReward() {
    KvGameManager::AddPoints(points);
    // Comes after the add, so listeners run once AddPoints has returned; they get this reward's
    // amount, not a total.
    OnGettingPointsReward.Invoke(points);
}

}  // namespace Korvane::Systems::Quest

// Defined outside the quest namespace, as its class is, hence the unqualified name in its
// registration below.
void KvGemsReward::Reflect(engine::TypeBuilder<KvGemsReward>& r) {
    r.Field("gems", &KvGemsReward::gems);
}

void KvGemsReward::ApplyReward() {
    OnGettingGemsReward.Invoke(gems);
}

HC_REGISTER_TYPE(Korvane::Systems::Quest::KvRewardBase, engine::Asset)
HC_REGISTER_TYPE(Korvane::Systems::Quest::KvPointsReward, Korvane::Systems::Quest::KvRewardBase)
HC_REGISTER_TYPE(KvGemsReward, Korvane::Systems::Quest::KvRewardBase)
