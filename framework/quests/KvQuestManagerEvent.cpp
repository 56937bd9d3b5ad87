/*
 * Raises the quest event through the event manager, reusing one static instance.
 */
#include "framework/quests/KvQuestManagerEvent.h"

#include "core/events/KvEventManager.h"

namespace Korvane::Systems::Quest {

KvQuestManagerEvent KvQuestManagerEvent::_e;

void KvQuestManagerEvent::CheckClaimableQuests() {
    // Set on each call because the instance is shared.
    _e.Event = KvQuestManagerEvents::CheckClaimableQuests;
    Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
}

}  // namespace Korvane::Systems::Quest
