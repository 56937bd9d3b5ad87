/*
 * Opens the mini-game selection panel when the player walks into the machine's trigger, and keeps
 * that trigger off from a game's activation onwards. A MiniGameEvent of kind ActiveGame switches
 * the collider off, and the claim or lose button of the end panel switches it back on.
 */
#include "progression/minigames/ArcadeMachine.h"

#include "core/events/RegisterEvent.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "progression/minigames/MiniGamesEndPanel.h"
#include "progression/minigames/MiniGamesManagerEvent.h"
#include "world/player/PlayerMovement.h"
#include "world/rareitems/RareItemsManagerEvent.h"

using Korvane::Tools::Events::RegisterEvent;

void ArcadeMachine::OnEnable() {
    RegisterEvent::KvEventStartListening<MiniGameEvent>(this);
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
}

void ArcadeMachine::OnDisable() {
    RegisterEvent::KvEventStopListening<MiniGameEvent>(this);
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
}

void ArcadeMachine::OnStart() {
    _collider = GetComponent<engine::Collider>();
}

void ArcadeMachine::OnTriggerEnter(engine::Collider& other) {
    engine::RigidBody* body = other.attachedRigidbody();
    if (!body || !body->gameObject()->GetComponent<PlayerMovement>()) return;
    // No rare-item offer over the arcade: the mini-game buttons resume the offers.
    RareItemsManagerEvent::SetCanShowPanel(false);
    MiniGamesPanelEvent::Show();
}

void ArcadeMachine::Arm(bool on) {
    // The lookup is repeated here in case an event arrives before OnStart has filled the field;
    // without a collider the call does nothing.
    if (!_collider) _collider = GetComponent<engine::Collider>();
    if (_collider) _collider->SetEnabled(on);
}

void ArcadeMachine::OnKvEvent(MiniGameEvent kvEventData) {
    if (kvEventData.Event == MiniGameEvents::ActiveGame) Arm(false);
}

void ArcadeMachine::OnKvEvent(KvUIButtonEvent kvEventData) {
    // A null button fails both casts, so it leaves the collider as it is, just like a press of
    // some other button.
    KvUIButton* button = kvEventData.ButtonType.get();
    if (dynamic_cast<MiniGamesEndClaimButton*>(button) || dynamic_cast<MiniGamesEndLoseButton*>(button))
        Arm(true);
}

HC_REGISTER_TYPE(ArcadeMachine, engine::Behaviour)
