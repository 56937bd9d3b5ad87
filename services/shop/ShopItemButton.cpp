/*
 * Holds what one shop cell shows: picture, price, lock state and selection border. A scene
 * reference that is not set is skipped, while the price and the lock flag are stored regardless.
 */
#include "services/shop/ShopItemButton.h"

#include <string>

void ShopItemButton::Reflect(engine::TypeBuilder<ShopItemButton>& r) {
    r.Field("VisualClickButton", &ShopItemButton::VisualClickButton);
    r.Field("PurchaseButton", &ShopItemButton::PurchaseButton);
    r.Field("ItemRenderImage", &ShopItemButton::ItemRenderImage);
    r.Field("BorderSelection", &ShopItemButton::BorderSelection);
    r.Field("ItemPriceText", &ShopItemButton::ItemPriceText);
    r.Field("ItemPrice", &ShopItemButton::ItemPrice);
}

engine::Sprite* ShopItemButton::GetItemRenderImage() const {
    return ItemRenderImage ? ItemRenderImage->sprite.get() : nullptr;
}

void ShopItemButton::SetRender(engine::Sprite* sprite) {
    if (ItemRenderImage) ItemRenderImage->sprite = sprite;
}

void ShopItemButton::SetPrice(int Price) {
    // ShopPanel charges this number through GetItemPrice, so it is kept even when there is no text
    // to show it.
    ItemPrice = Price;
    if (ItemPriceText) ItemPriceText->SetText(std::to_string(Price));
}

void ShopItemButton::SetupState(bool IsUnlocked) {
    _IsUnlocked = IsUnlocked;
    PurchaseButtonState(IsUnlocked);
}

// `State` means unlocked here, so true hides the button.
void ShopItemButton::PurchaseButtonState(bool State) {
    if (PurchaseButton) PurchaseButton->gameObject()->SetActive(!State);
}

// Takes the visibility itself, without the inversion above, and leaves _IsUnlocked as it was.
void ShopItemButton::SetPurchaseButtonState(bool State) {
    if (PurchaseButton) PurchaseButton->gameObject()->SetActive(State);
}

void ShopItemButton::BorderSelectionState(bool State) {
    if (BorderSelection) BorderSelection->SetActive(State);
}

HC_REGISTER_TYPE(ShopItemButton, engine::Behaviour)
