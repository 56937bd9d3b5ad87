/*
 * Opens and closes the dog's bite trigger in step with the bite clip, and knocks the cat out on
 * contact. Animator records drive the collider through OnKvEvent, while OnTriggerEnter handles the
 * touch: it closes the mouth, raises the sleep event and sends the dog to idle. Resolve must have
 * run before the collider is used, so both OnStart and the event handler call it.
 */
#include "world/dog/DogAttacker.h"

#include "core/events/RegisterEvent.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "framework/flow/KvGameManager.h"
#include "world/dog/DogAiAnimator.h"
#include "world/dog/DogStates.h"
#include "world/dog/DogStatesManagerEvent.h"
#include "world/player/PlayerMovement.h"
#include "world/player/PlayerSleepEvent.h"

using Korvane::Tools::Events::RegisterEvent;

void DogAttacker::Reflect(engine::TypeBuilder<DogAttacker>& /*r*/) {}

void DogAttacker::OnEnable() {
    RegisterEvent::KvEventStartListening<DogAiAnimatorEvent>(this);
}

void DogAttacker::OnDisable() {
    RegisterEvent::KvEventStopListening<DogAiAnimatorEvent>(this);
}

void DogAttacker::Resolve() {
    if (_resolved) return;
    // Runs once, because a second pass would disable the collider again in the middle of a bite.
    _resolved = true;
    _dogAnimator = GetComponentInParent<engine::Animator>();
    _collider = GetComponent<engine::Collider>();
    if (_collider) _collider->SetEnabled(false);
}

void DogAttacker::OnStart() {
    Resolve();
}

bool DogAttacker::MouthOpen() const {
    return _collider && _collider->enabled();
}

void DogAttacker::OnKvEvent(DogAiAnimatorEvent e) {
    Resolve();
    if (!_collider) return;
    const bool biteKind = e.Event == DogAiAnimatorEvents::BiteStart || e.Event == DogAiAnimatorEvents::BiteEnd ||
                          e.Event == DogAiAnimatorEvents::AttackEnd;
    const bool attacking = _dogAnimator && _dogAnimator->GetBool(DogAiAnimator::IsAttacking());
    // Any other record closes the mouth, even during an attack. DogAttackState sends none from its
    // update, and its exit record, IsAttacking false, shuts the mouth as the attack ends.
    if (!biteKind || !attacking) {
        _collider->SetEnabled(false);
        return;
    }
    // AttackEnd matches neither branch, so it leaves the collider as BiteStart or BiteEnd set it.
    if (e.Event == DogAiAnimatorEvents::BiteStart) _collider->SetEnabled(true);
    else if (e.Event == DogAiAnimatorEvents::BiteEnd) _collider->SetEnabled(false);
}

void DogAttacker::OnTriggerEnter(engine::Collider& other) {
    engine::RigidBody* body = other.attachedRigidbody();
    if (!body || !body->gameObject()->GetComponent<PlayerMovement>() || _hasAttacked) return;
    if (_collider) _collider->SetEnabled(false);
    // Marked first, so whoever hears the knock-out already finds the bite done.
    _hasAttacked = true;
    KvGameManager* manager = KvGameManager::Instance();
    // Without a game manager the scene name is passed as an empty string.
    PlayerSleepEvent::Sleep(false, false, manager ? manager->GameplaySceneName() : std::string(), true);
    DogStatesManagerEvent::SwitchState<DogIdleState>();
}

HC_REGISTER_TYPE(DogAttacker, engine::Behaviour)
