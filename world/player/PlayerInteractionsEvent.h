#pragma once

#include <cstdint>

#include "engine/object/Ref.h"

class Interactable;
class Pickable;

enum class PlayerInteractionsEvents : uint8_t {
    AttackStart = 0,
    Attack = 1,
    AttackEnd = 2,
    Interact = 3,
    PickStart = 4,
    Pick = 5,
    PickEnd = 6,
    Drop = 7,
    ThrowStart = 8,
    Throw = 9,
    ThrowEnd = 10,
};

// The cat's prop actions, from the press that starts one to the animation moments that land it. Only
// Interact and PickStart write a payload, so every later record names the prop of the last of each.
struct PlayerInteractionsEvent {
    PlayerInteractionsEvents Event{};
    engine::Ref<::Interactable> Interactable;
    engine::Ref<::Pickable> Pickable;

    static void AttackStart();
    static void Attack();
    static void AttackEnd();
    static void Interact(::Interactable* interactable);
    static void PickStart(::Pickable* pickable);
    static void Pick();
    static void PickEnd();
    static void Drop();
    static void ThrowStart();
    static void Throw();
    static void ThrowEnd();

private:
    static void Raise(PlayerInteractionsEvents kind);
    static PlayerInteractionsEvent _e;
};
