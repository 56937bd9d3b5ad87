/*
 * Listens for player interaction events while enabled and turns the matching one into the
 * subclass's Act. Pick switches the shared attack id and raycaster over to the weapon, and Drop
 * and Throw both undo that through Release.
 */
#include "world/weapons/WeaponPickable.h"

#include "core/events/RegisterEvent.h"
#include "world/player/PCAttackableRaycasterEvent.h"

using Korvane::Tools::Events::RegisterEvent;

void WeaponPickable::OnEnable() {
    RegisterEvent::KvEventStartListening<PlayerInteractionsEvent>(this);
}

void WeaponPickable::OnDisable() {
    RegisterEvent::KvEventStopListening<PlayerInteractionsEvent>(this);
}

void WeaponPickable::Pick(engine::Transform* pickPoint) {
    Pickable::Pick(pickPoint);
    if (const PlayerAnimatorAttackIds* clip = AttackClip()) PlayerAnimatorAttacksEvent::SetAttackId(*clip);
    PCAttackableRaycasterEvent::SetActive(false);
    _isPicked = true;
    // Runs last, so an override already sees isPicked() as true.
    OnHeld(true);
}

void WeaponPickable::Drop(engine::Transform* dropPoint) {
    Pickable::Drop(dropPoint);
    Release();
}

void WeaponPickable::Throw(engine::Transform* cameraTransform, engine::Transform* throwPoint, float force) {
    Pickable::Throw(cameraTransform, throwPoint, force);
    Release();
}

void WeaponPickable::Release() {
    // AttackClip is asked again here, so it must stay non-null for the whole hold or the id set in
    // Pick remains.
    if (AttackClip()) PlayerAnimatorAttacksEvent::ResetAttackId();
    PCAttackableRaycasterEvent::SetActive(true);
    _isPicked = false;
    OnHeld(false);
}

void WeaponPickable::OnKvEvent(PlayerInteractionsEvent kvEventData) {
    // Events also arrive while the weapon is not held, hence the _isPicked test; Act's result is
    // ignored.
    if (_isPicked && kvEventData.Event == ActsOn()) Act();
}

HC_REGISTER_TYPE(WeaponPickable, Pickable)
