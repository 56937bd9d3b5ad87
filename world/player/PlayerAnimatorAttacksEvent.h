#pragma once

#include <array>
#include <cstdint>

#include "engine/reflect/Codec.h"

enum class PlayerAnimatorAttackIds : uint8_t {
    None = 0,
    Slap = 1,
    Poke = 2,
    Fire = 3,
};

// Beside the enumeration, so every field of this type reads the names the same way.
template <>
struct engine::EnumNames<PlayerAnimatorAttackIds> {
    static constexpr std::array names{"None", "Slap", "Poke", "Fire"};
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
