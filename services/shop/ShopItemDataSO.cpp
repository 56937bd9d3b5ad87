/*
 * Lists the picture and price of a shop record, and the asset's record list, for reflection.
 */
#include "services/shop/ShopItemDataSO.h"

void ShopItemData::Reflect(engine::StructBuilder<ShopItemData>& r) {
    r.Field("Render", &ShopItemData::Render);
    r.Field("Price", &ShopItemData::Price);
}

void ShopItemDataSO::Reflect(engine::TypeBuilder<ShopItemDataSO>& r) {
    r.Field("ShopItemData", &ShopItemDataSO::ShopItemData);
}

HC_REGISTER_TYPE(ShopItemDataSO, engine::Asset)
