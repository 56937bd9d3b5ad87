/*
 * Gives each gender value a name at the matching index, 0 to 2.
 */
#pragma once

#include <array>
#include <cstdint>

#include "engine/reflect/Codec.h"

enum class Gender : int32_t { None = 0, Male = 1, Female = 2 };

template <>
struct engine::EnumNames<Gender> {
    static constexpr std::array names{"None", "Male", "Female"};
};
