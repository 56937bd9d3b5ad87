/*
 * Sends the choice of attack clip, or its reset, through one shared record.
 */
#include "world/player/PlayerAnimatorAttacksEvent.h"

#include "core/events/KvEventManager.h"

using Korvane::Tools::Events::KvEventManager;

PlayerAnimatorAttacksEvent PlayerAnimatorAttacksEvent::_e;

void PlayerAnimatorAttacksEvent::SetAttackId(PlayerAnimatorAttackIds attackId) {
    _e.Event = PlayerAnimatorAttacksEvents::SetAttackId;
    _e.AttackId = attackId;
    KvEventManager::TriggerEvent(_e);
}

void PlayerAnimatorAttacksEvent::ResetAttackId() {
    // AttackId keeps its value from the last SetAttackId, so listeners must not read it on a
    // reset.
    _e.Event = PlayerAnimatorAttacksEvents::ResetAttackId;
    KvEventManager::TriggerEvent(_e);
}
