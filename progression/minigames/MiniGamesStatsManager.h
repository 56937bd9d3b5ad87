#pragma once

#include <vector>

#include "core/base/KvRunStatics.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class Sprite;
}

// The rank icons shared by every statistics card. The first manager created serves until it is
// destroyed; the handle is cleared then, so a card in the next scene never reads a dead list.
class MiniGamesStatsManager : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<MiniGamesStatsManager>& r);

    void OnCreate() override;
    void OnDestroy() override;

    // The icon of rank `id`, or none for a rank outside the list (a stored value may be anything).
    static engine::Sprite* GetRankIcon(int id);
    static MiniGamesStatsManager* Instance() { return _instance.get(); }

    std::vector<engine::Ref<engine::Sprite>> rankIcons;

private:
    static inline engine::Ref<MiniGamesStatsManager> _instance;
    static inline const KvRunStatics::Entry _runReset{[] { _instance.Reset(); }};
};
