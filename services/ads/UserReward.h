#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

// The reward kind a rewarded interstitial was shown for; granting it is left to the game.
class UserReward : public engine::Behaviour {
public:
    enum class RewardType { freeCoins = 0, playerPurchase = 1, doubleCoins = 2, addAttacks = 3 };

    static inline engine::Ref<UserReward> ins;
    static inline RewardType rewardType = RewardType::freeCoins;

    void OnStart() override {
        if (!ins) ins = this;
    }
    static void RewardUser() {}
};
