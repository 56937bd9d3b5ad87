#pragma once

#include <array>

#include "engine/reflect/Codec.h"

// Holder of the item kinds; the numbers are part of the stored item keys.
class DressupItemTypes {
public:
    enum class ItemType : int { Collar = 0, Hat = 1, Glasses = 2, Watch = 3, Skin = 4, Bed = 5 };
    static constexpr int kTypeCount = 6;
};

namespace engine {
template <>
struct EnumNames<DressupItemTypes::ItemType> {
    static constexpr std::array names{"Collar", "Hat", "Glasses", "Watch", "Skin", "Bed"};
};
}  // namespace engine
