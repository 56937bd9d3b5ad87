/*
 * Publishes the prop actions from one static record, with Raise stamping the kind and triggering
 * it. Functions that take a prop store it before calling Raise, so that it travels with its own
 * record. Drop and Throw take no argument and rely on the item stored by the last PickStart.
 */
#include "world/player/PlayerInteractionsEvent.h"

#include "core/events/KvEventManager.h"
#include "world/props/Pickable.h"

using Korvane::Tools::Events::KvEventManager;

PlayerInteractionsEvent PlayerInteractionsEvent::_e;

void PlayerInteractionsEvent::Raise(PlayerInteractionsEvents kind) {
    _e.Event = kind;
    KvEventManager::TriggerEvent(_e);
}

void PlayerInteractionsEvent::AttackStart() {
    Raise(PlayerInteractionsEvents::AttackStart);
}
void PlayerInteractionsEvent::Attack() {
    Raise(PlayerInteractionsEvents::Attack);
}
void PlayerInteractionsEvent::AttackEnd() {
    Raise(PlayerInteractionsEvents::AttackEnd);
}

void PlayerInteractionsEvent::Interact(::Interactable* interactable) {
    // Pickable is left alone, so using a prop while carrying an item does not change which item
    // later records name.
    _e.Interactable = interactable;
    Raise(PlayerInteractionsEvents::Interact);
}

void PlayerInteractionsEvent::PickStart(::Pickable* pickable) {
    // Null is stored too, and then the following Pick, Throw and Drop records name no item.
    _e.Pickable = pickable;
    Raise(PlayerInteractionsEvents::PickStart);
}

void PlayerInteractionsEvent::Pick() {
    Raise(PlayerInteractionsEvents::Pick);
}
void PlayerInteractionsEvent::PickEnd() {
    Raise(PlayerInteractionsEvents::PickEnd);
}
void PlayerInteractionsEvent::Drop() {
    Raise(PlayerInteractionsEvents::Drop);
}
void PlayerInteractionsEvent::ThrowStart() {
    Raise(PlayerInteractionsEvents::ThrowStart);
}
void PlayerInteractionsEvent::Throw() {
    Raise(PlayerInteractionsEvents::Throw);
}
void PlayerInteractionsEvent::ThrowEnd() {
    Raise(PlayerInteractionsEvents::ThrowEnd);
}
