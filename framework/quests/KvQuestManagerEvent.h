#pragma once

#include <cstdint>

namespace Korvane::Systems::Quest {

enum class KvQuestManagerEvents : int32_t { CheckClaimableQuests = 0 };

// Raised after every save and load of the quests, so screens can mark quests waiting to be claimed.
struct KvQuestManagerEvent {
    KvQuestManagerEvents Event = KvQuestManagerEvents::CheckClaimableQuests;

    static void CheckClaimableQuests();

private:
    static KvQuestManagerEvent _e;
};

}  // namespace Korvane::Systems::Quest
