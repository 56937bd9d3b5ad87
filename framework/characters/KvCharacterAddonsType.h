#pragma once

#include <array>
#include <cstdint>

#include "engine/reflect/Codec.h"

// The slots a character can dress; numbered from 1, as stored.
enum class KvCharacterAddonsType : int32_t {
    Torso = 1,
    Legs = 2,
    Gloves = 3,
    Hat = 4,
    Glasses = 5,
    BackPack = 6,
    Hair = 7,
    Shoes = 8,
    EyeBrows = 9,
};

// Content may name the type; index 0 has no member.
template <>
struct engine::EnumNames<KvCharacterAddonsType> {
    static constexpr std::array names{"",        "Torso",    "Legs", "Gloves", "Hat",
                                      "Glasses", "BackPack", "Hair", "Shoes",  "EyeBrows"};
};

// The member's name; empty for a value outside the enumeration.
const char* KvCharacterAddonsTypeName(KvCharacterAddonsType type);
