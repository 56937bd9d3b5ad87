#pragma once

#include <cstdint>

enum class PlayerAnimatorAttackIds : uint8_t {
    None = 0,
    Slap = 1,
    Poke = 2,
    Fire = 3,
};

enum class PlayerAnimatorAttacksEvents : uint8_t {
    SetAttackId = 0,
    ResetAttackId = 1,
};

// Chooses which attack clip the cat plays; the carried weapons set it and reset it.
struct PlayerAnimatorAttacksEvent {
    PlayerAnimatorAttacksEvents Event{};
    PlayerAnimatorAttackIds AttackId{};

    static void SetAttackId(PlayerAnimatorAttackIds attackId);
    static void ResetAttackId();

private:
    static PlayerAnimatorAttacksEvent _e;
};
