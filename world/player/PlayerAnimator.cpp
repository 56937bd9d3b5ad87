/*
 * Translates movement and interaction records into animator parameters, and clip moments back into
 * interaction records. An action makes a round trip: its start record sets a trigger, the clip
 * plays, and at its key moments the clip calls the animation-event methods, which raise the
 * records that other components act on. Those records also come back to this listener, where they
 * match no case and so start nothing again. The animator is fetched in OnStart, and records that
 * arrive before then are dropped.
 */
#include "world/player/PlayerAnimator.h"

#include "core/events/RegisterEvent.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"

using Korvane::Tools::Events::RegisterEvent;

// Names are hashed once here, so the per-update setters work with integers. Each string has to
// match a parameter of the animator's state machine.
const int PlayerAnimator::Horizontal = engine::Animator::StringToHash("Horizontal");
const int PlayerAnimator::Vertical = engine::Animator::StringToHash("Vertical");
const int PlayerAnimator::WalkSpeedMultiplier = engine::Animator::StringToHash("WalkSpeedMultiplier");
const int PlayerAnimator::IsGrounded = engine::Animator::StringToHash("IsGrounded");
const int PlayerAnimator::Jump = engine::Animator::StringToHash("Jump");
const int PlayerAnimator::Attack = engine::Animator::StringToHash("Attack");
const int PlayerAnimator::Pick = engine::Animator::StringToHash("Pick");
const int PlayerAnimator::IsPicked = engine::Animator::StringToHash("IsPicked");
const int PlayerAnimator::Drop = engine::Animator::StringToHash("Drop");
const int PlayerAnimator::Throw = engine::Animator::StringToHash("Throw");

// The clips reach the animation-event methods through the names given here, so a name changed here
// has to change in the clips too.
void PlayerAnimator::Reflect(engine::TypeBuilder<PlayerAnimator>& r) {
    r.Field("walkSpeedMultiplier", &PlayerAnimator::walkSpeedMultiplier)
        .Field("debugAnimEvents", &PlayerAnimator::debugAnimEvents)
        .Method("AttackAnimationEvent", &PlayerAnimator::AttackAnimationEvent)
        .Method("AttackEndAnimationEvent", &PlayerAnimator::AttackEndAnimationEvent)
        .Method("PickAnimationEvent", &PlayerAnimator::PickAnimationEvent)
        .Method("PickEndAnimationEvent", &PlayerAnimator::PickEndAnimationEvent)
        .Method("ThrowAnimationEvent", &PlayerAnimator::ThrowAnimationEvent)
        .Method("ThrowEndAnimationEvent", &PlayerAnimator::ThrowEndAnimationEvent);
}

void PlayerAnimator::OnEnable() {
    RegisterEvent::KvEventStartListening<PlayerMovementEvent>(this);
    RegisterEvent::KvEventStartListening<PlayerInteractionsEvent>(this);
}

void PlayerAnimator::OnDisable() {
    RegisterEvent::KvEventStopListening<PlayerMovementEvent>(this);
    RegisterEvent::KvEventStopListening<PlayerInteractionsEvent>(this);
}

void PlayerAnimator::OnStart() {
    _animator = GetComponent<engine::Animator>();
    // Written only once, so a later change to walkSpeedMultiplier does not reach the animator.
    if (_animator) _animator->SetFloat(WalkSpeedMultiplier, walkSpeedMultiplier);
}

void PlayerAnimator::OnKvEvent(PlayerMovementEvent kvEventData) {
    if (!_animator) return;
    switch (kvEventData.Event) {
        // Carries state rather than an action, so it writes lasting values and leaves the triggers
        // alone.
        case PlayerMovementEvents::UpdateMovement:
            _animator->SetFloat(Horizontal, kvEventData.Horizontal);
            _animator->SetFloat(Vertical, kvEventData.Vertical);
            _animator->SetBool(IsGrounded, kvEventData.IsGrounded);
            break;
        case PlayerMovementEvents::JumpStart:
            _animator->SetTrigger(Jump);
            break;
        default:
            break;
    }
}

void PlayerAnimator::OnKvEvent(PlayerInteractionsEvent kvEventData) {
    if (!_animator) return;
    switch (kvEventData.Event) {
        case PlayerInteractionsEvents::AttackStart:
            _animator->SetTrigger(Attack);
            break;
        case PlayerInteractionsEvents::PickStart:
            // A drop left pending would cut the new pick short.
            _animator->ResetTrigger(Drop);
            // The trigger starts the pick, while the bool keeps the carrying state up after it,
            // until a drop or a throw clears it.
            _animator->SetTrigger(Pick);
            _animator->SetBool(IsPicked, true);
            break;
        // A drop has no start record: the item's release and the animation begin on the same
        // record.
        case PlayerInteractionsEvents::Drop:
            _animator->SetTrigger(Drop);
            _animator->SetBool(IsPicked, false);
            break;
        // Reacts to the start of the throw, because the Throw record itself is raised later, by
        // the clip this trigger starts.
        case PlayerInteractionsEvents::ThrowStart:
            _animator->SetTrigger(Throw);
            _animator->SetBool(IsPicked, false);
            break;
        default:
            break;
    }
}

void PlayerAnimator::DebugLog(const char* text) const {
    if (debugAnimEvents) engine::Log::Info(text);
}

// The blow is timed by where the clip places this call, not by the moment the attack was asked
// for.
void PlayerAnimator::AttackAnimationEvent() {
    PlayerInteractionsEvent::Attack();
    DebugLog("Attack Animation Event");
}

void PlayerAnimator::AttackEndAnimationEvent() {
    PlayerInteractionsEvent::AttackEnd();
    DebugLog("Attack End Animation Event");
}

void PlayerAnimator::PickAnimationEvent() {
    PlayerInteractionsEvent::Pick();
    DebugLog("Pick Animation Event");
}

void PlayerAnimator::PickEndAnimationEvent() {
    PlayerInteractionsEvent::PickEnd();
    DebugLog("Pick End Animation Event");
}

// This record marks the actual release; PCInteractableRaycaster, for one, treats the paw as full
// until it arrives.
void PlayerAnimator::ThrowAnimationEvent() {
    PlayerInteractionsEvent::Throw();
    DebugLog("Throw Animation Event");
}

void PlayerAnimator::ThrowEndAnimationEvent() {
    PlayerInteractionsEvent::ThrowEnd();
    DebugLog("Throw End Animation Event");
}

HC_REGISTER_TYPE(PlayerAnimator, engine::Behaviour)
