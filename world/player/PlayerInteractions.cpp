/*
 * Turns button presses into PlayerInteractionsEvent records and applies the records that come
 * back. OnUpdate acts on the hovered prop, which the raycaster's records supply, and on the held
 * item, which PickStart supplies. Interacting and dropping take effect on the press, while
 * grabbing and throwing wait for the Pick and Throw records. Those two compare the record's item
 * with the held one, because the record goes on naming the last picked item after it has left the
 * paw.
 */
#include "world/player/PlayerInteractions.h"

#include "core/events/RegisterEvent.h"
#include "engine/input/Input.h"
#include "engine/object/Transform.h"
#include "world/props/Interactable.h"
#include "world/props/Pickable.h"

using Korvane::Tools::Events::RegisterEvent;

void PlayerInteractions::Reflect(engine::TypeBuilder<PlayerInteractions>& r) {
    r.Field("attackButton", &PlayerInteractions::attackButton)
        .Field("interactButton", &PlayerInteractions::interactButton)
        .Field("pickPoint", &PlayerInteractions::pickPoint)
        .Field("dropButton", &PlayerInteractions::dropButton)
        .Field("dropPoint", &PlayerInteractions::dropPoint)
        .Field("throwButton", &PlayerInteractions::throwButton)
        .Field("throwPoint", &PlayerInteractions::throwPoint)
        .Field("cameraTransform", &PlayerInteractions::cameraTransform)
        .Field("throwForce", &PlayerInteractions::throwForce);
}

void PlayerInteractions::OnEnable() {
    // Each record type needs its own registration, and OnDisable has to undo the same two. Only
    // the registrations are undone there: the hover and the held item keep their values.
    RegisterEvent::KvEventStartListening<PlayerInteractionsEvent>(this);
    RegisterEvent::KvEventStartListening<PCInteractableRaycasterEvent>(this);
}

void PlayerInteractions::OnDisable() {
    RegisterEvent::KvEventStopListening<PlayerInteractionsEvent>(this);
    RegisterEvent::KvEventStopListening<PCInteractableRaycasterEvent>(this);
}

void PlayerInteractions::OnUpdate() {
    if (engine::Input::GetButtonDown(attackButton) && _canAttack) {
        PlayerInteractionsEvent::AttackStart();
        // Blocks further attacks until AttackEnd arrives; if it never did, the button would stay
        // dead until some other record or a release set the flag again.
        _canAttack = false;
    }
    if (engine::Input::GetButtonDown(interactButton) && _interactable) {
        // Interacting may change the hover; the record names the prop that was used.
        engine::Ref<Interactable> used = _interactable;
        used->OnInteract();
        PlayerInteractionsEvent::Interact(used.get());
    }
    if (engine::Input::GetButtonDown(dropButton) && _pickable) {
        // The item is put down before the record goes out, and the paw is freed last. The Drop
        // case below may free it as well; a second release leaves the same state.
        _pickable->Drop(dropPoint.get());
        PlayerInteractionsEvent::Drop();
        ReleaseHeldItem();
    }
    // Only announces the throw; the held item is checked when the Throw record arrives.
    if (engine::Input::GetButtonDown(throwButton)) PlayerInteractionsEvent::ThrowStart();
}

void PlayerInteractions::ReleaseHeldItem() {
    _pickable = nullptr;
    _canAttack = true;
}

void PlayerInteractions::OnKvEvent(PCInteractableRaycasterEvent kvEventData) {
    // A record without a prop clears the hover, and the interact button then does nothing.
    _interactable = kvEventData.Interactable;
}

void PlayerInteractions::OnKvEvent(PlayerInteractionsEvent kvEventData) {
    switch (kvEventData.Event) {
        case PlayerInteractionsEvents::PickStart:
            _pickable = kvEventData.Pickable;
            // Starting to pick an item blocks attacks; a PickStart with no item empties the paw
            // and allows them.
            _canAttack = !kvEventData.Pickable;
            break;
        case PlayerInteractionsEvents::Pick:
            // An item dropped before the grab moment stays where it was dropped.
            if (kvEventData.Pickable && kvEventData.Pickable == _pickable)
                kvEventData.Pickable->Pick(pickPoint.get());
            break;
        case PlayerInteractionsEvents::Throw:
            // Only the item still in the paw flies: after a drop the record names an item lying elsewhere.
            if (kvEventData.Pickable && kvEventData.Pickable == _pickable) {
                kvEventData.Pickable->Throw(cameraTransform.get(), throwPoint.get(), throwForce);
            }
            // Runs even when the item test fails, so a Throw record that matches nothing still
            // clears the paw and reopens the attack.
            ReleaseHeldItem();
            break;
        case PlayerInteractionsEvents::Drop:
            // A drop the item asked for (a rented item whose time ran out) frees the paw too.
            if (kvEventData.Pickable && kvEventData.Pickable == _pickable) ReleaseHeldItem();
            break;
        case PlayerInteractionsEvents::AttackEnd:
        case PlayerInteractionsEvents::PickEnd:
            _canAttack = true;
            break;
        default:
            break;
    }
}

HC_REGISTER_TYPE(PlayerInteractions, engine::Behaviour)
