#pragma once

#include <vector>

#include "engine/object/Asset.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Sprite.h"

// One item of the fish shop.
struct ShopItemData {
    engine::Ref<engine::Sprite> Render;
    int Price = 0;
    static void Reflect(engine::StructBuilder<ShopItemData>& r);
};

// The shop's items: {"type": "ShopItemDataSO", "ShopItemData": [{"Render": {"asset": …}, "Price": 100}]}.
class ShopItemDataSO : public engine::Asset {
public:
    static void Reflect(engine::TypeBuilder<ShopItemDataSO>& r);

    // The record at `id`; out of range throws std::out_of_range.
    const ::ShopItemData& GetShopItemData(int id) const { return ShopItemData.at(static_cast<size_t>(id)); }

    std::vector<::ShopItemData> ShopItemData;
};
