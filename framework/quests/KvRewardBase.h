#pragma once

#include "core/observables/KvObservable.h"
#include "engine/object/Asset.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Systems::Quest {

// A reward given when a quest is claimed.
class KvRewardBase : public engine::Asset {
public:
    virtual void ApplyReward() = 0;

protected:
    KvRewardBase() = default;
};

// Adds to the stored points.
class KvPointsReward : public KvRewardBase {
public:
    static void Reflect(engine::TypeBuilder<KvPointsReward>& r);

    void ApplyReward() override;

    static inline KvObservable<int> OnGettingPointsReward;

    int points = 0;
};

}  // namespace Korvane::Systems::Quest

// Announces gems to the game; the kit keeps no gem balance.
class KvGemsReward : public Korvane::Systems::Quest::KvRewardBase {
public:
    static void Reflect(engine::TypeBuilder<KvGemsReward>& r);

    void ApplyReward() override;

    static inline KvObservable<int> OnGettingGemsReward;

    int gems = 0;
};
