#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

// One cell of the fish shop: a button that selects it and one that buys it.
class ShopItemButton : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<ShopItemButton>& r);

    engine::Button* GetPurchaseButton() const { return PurchaseButton.get(); }
    engine::Button* GetVisualClickButton() const { return VisualClickButton.get(); }
    bool IsUnlocked() const { return _IsUnlocked; }
    int GetItemPrice() const { return ItemPrice; }
    engine::Sprite* GetItemRenderImage() const;
    void SetRender(engine::Sprite* sprite);
    void SetPrice(int Price);
    void SetupState(bool IsUnlocked);
    // The purchase button shows exactly while the item is locked.
    void PurchaseButtonState(bool State);
    void SetPurchaseButtonState(bool State);
    void BorderSelectionState(bool State);
    void Unlock() {}
    void Lock() {}

    engine::Ref<engine::Button> VisualClickButton;
    engine::Ref<engine::Button> PurchaseButton;
    engine::Ref<engine::Image> ItemRenderImage;
    engine::Ref<engine::SceneObject> BorderSelection;
    engine::Ref<engine::Text> ItemPriceText;
    int ItemPrice = 0;

private:
    bool _IsUnlocked = false;
};
