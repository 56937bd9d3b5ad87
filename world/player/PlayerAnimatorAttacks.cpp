/*
 * Keeps the animator's "AttackId" integer in step with the attack that is currently chosen. Both
 * start-up and the two kinds of record end in SetId, the one place that writes the parameter. It
 * only selects a clip; the trigger that plays it is set by PlayerAnimator.
 */
#include "world/player/PlayerAnimatorAttacks.h"

#include "core/events/RegisterEvent.h"
#include "engine/anim/Animator.h"

using Korvane::Tools::Events::RegisterEvent;

const int PlayerAnimatorAttacks::AttackId = engine::Animator::StringToHash("AttackId");

void PlayerAnimatorAttacks::Reflect(engine::TypeBuilder<PlayerAnimatorAttacks>& r) {
    r.Field("defaultAttack", &PlayerAnimatorAttacks::defaultAttack);
}

void PlayerAnimatorAttacks::OnEnable() {
    RegisterEvent::KvEventStartListening<PlayerAnimatorAttacksEvent>(this);
}

void PlayerAnimatorAttacks::OnDisable() {
    RegisterEvent::KvEventStopListening<PlayerAnimatorAttacksEvent>(this);
}

void PlayerAnimatorAttacks::OnStart() {
    _animator = GetComponent<engine::Animator>();
    SetId(defaultAttack);
}

void PlayerAnimatorAttacks::OnKvEvent(PlayerAnimatorAttacksEvent kvEventData) {
    switch (kvEventData.Event) {
        case PlayerAnimatorAttacksEvents::SetAttackId:
            SetId(kvEventData.AttackId);
            break;
        case PlayerAnimatorAttacksEvents::ResetAttackId:
            // Goes back to the configured default and ignores the id in the record, which a reset
            // does not fill in.
            SetId(defaultAttack);
            break;
    }
}

void PlayerAnimatorAttacks::SetId(PlayerAnimatorAttackIds id) {
    // Does nothing until OnStart has found an animator.
    if (_animator) _animator->SetInteger(AttackId, static_cast<int>(id));
}

HC_REGISTER_TYPE(PlayerAnimatorAttacks, engine::Behaviour)
