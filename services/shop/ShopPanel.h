#pragma once

#include <vector>

#include "core/events/IKvEventListener.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/KvUIButton.h"
#include "framework/ui/KvUIButtonEvent.h"
#include "framework/ui/KvUIPanel.h"
#include "services/shop/ShopItemButton.h"
#include "services/shop/ShopItemDataSO.h"

// Opens (OpenPanel set) or closes the shop.
class ShopButton : public KvUIButton {
public:
    static void Reflect(engine::TypeBuilder<ShopButton>& r);
    bool OpenPanel = false;
};

// A grid of cells built from the data asset; each item is bought once with fish and stays unlocked
// under "Item{0}". Item 0 is always unlocked.
class ShopPanel : public KvUIPanel, public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    static void Reflect(engine::TypeBuilder<ShopPanel>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(KvUIButtonEvent kvEventData) override;

    void SetupShopItemButtons();
    void SelectItem(int index);
    void BuyItem(int index);
    void PurchaseItemFunction(int ItemPrice);
    void BorderSelection(int Index);
    void EquipButtonState(bool LockState);
    void ShowCaseForItemRender(engine::Sprite* sprite);
    void ResetTweening();
    void StopAllTweening();
    void RemoveAllListenersForShopItemButtons();
    void CloseButtonFunction();

    engine::Ref<engine::Button> EquipButton;
    engine::Ref<engine::Button> RewardedVideoButton;
    engine::Ref<engine::Image> ShowCaseImage;
    engine::Ref<::ShopItemDataSO> ShopItemDataSO;
    std::vector<engine::Ref<::ShopItemButton>> ShopItemButton;
    int CurrentSelectedItemIndex = 0;

private:
    size_t CellCount() const;
};
