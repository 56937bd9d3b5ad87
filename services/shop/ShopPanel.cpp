/*
 * Runs the fish shop: fills the cells from the data asset, handles selecting and buying, and plays
 * the pop-in animation. Enabling the panel subscribes it to button events and wires each cell's
 * buttons to SelectItem and BuyItem; disabling undoes both. A cell's position is also its record
 * index and its unlock index, so reordering one list alone would mix up items and purchases.
 */
#include "services/shop/ShopPanel.h"

#include <algorithm>
#include <string>

#include "core/events/RegisterEvent.h"
#include "engine/log/Log.h"
#include "engine/object/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "services/economy/PlayerPrefManager.h"

using Korvane::Tools::Events::RegisterEvent;

void ShopButton::Reflect(engine::TypeBuilder<ShopButton>& r) {
    r.Field("OpenPanel", &ShopButton::OpenPanel);
}

void ShopPanel::Reflect(engine::TypeBuilder<ShopPanel>& r) {
    r.Field("EquipButton", &ShopPanel::EquipButton);
    r.Field("RewardedVideoButton", &ShopPanel::RewardedVideoButton);
    r.Field("ShowCaseImage", &ShopPanel::ShowCaseImage);
    r.Field("ShopItemDataSO", &ShopPanel::ShopItemDataSO);
    r.Field("ShopItemButton", &ShopPanel::ShopItemButton);
    r.Field("CurrentSelectedItemIndex", &ShopPanel::CurrentSelectedItemIndex);
    r.Method("CloseButtonFunction", &ShopPanel::CloseButtonFunction);
}

void ShopPanel::OnEnable() {
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
    SetupShopItemButtons();
}

// The cells' actions go first, so they never pile up across enables.
void ShopPanel::OnDisable() {
    RemoveAllListenersForShopItemButtons();
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
}

// A cell without a record, or a record without a cell, is left out.
size_t ShopPanel::CellCount() const {
    const size_t records = ShopItemDataSO ? ShopItemDataSO->ShopItemData.size() : 0;
    // The smaller size keeps the setup loop inside both lists: 6 records and 4 cells give 4, and
    // no asset gives 0.
    return std::min(records, ShopItemButton.size());
}

void ShopPanel::SetupShopItemButtons() {
    // The click actions live on the buttons, so they hold a Ref and test it instead of relying on
    // a bare pointer.
    engine::Ref<ShopPanel> self(this);
    for (size_t i = 0; i < CellCount(); ++i) {
        ::ShopItemButton* cell = ShopItemButton[i].get();
        if (!cell) continue;
        const ShopItemData& record = ShopItemDataSO->GetShopItemData(static_cast<int>(i));
        cell->SetRender(record.Render.get());
        cell->SetPrice(record.Price);
        // Read again at each enable, which is how earlier purchases show up in the cells.
        cell->SetupState(PlayerPrefManager::IsItemUnlock(static_cast<int>(i)));
        // Each action captures its own copy of the index, not the loop variable.
        const int index = static_cast<int>(i);
        if (cell->VisualClickButton)
            cell->VisualClickButton->onClick.AddListener([self, index] {
                if (self) self->SelectItem(index);
            });
        if (cell->PurchaseButton)
            cell->PurchaseButton->onClick.AddListener([self, index] {
                if (self) self->BuyItem(index);
            });
    }
}

void ShopPanel::SelectItem(int index) {
    ::ShopItemButton* cell = ShopItemButton[static_cast<size_t>(index)].get();
    // `index` must lie within ShopItemButton, as the lookup above is unchecked. An empty cell can
    // still be selected: the showcase is then cleared and the equip button hidden.
    CurrentSelectedItemIndex = index;
    ShowCaseForItemRender(cell ? cell->GetItemRenderImage() : nullptr);
    BorderSelection(index);
    EquipButtonState(cell && cell->IsUnlocked());
}

void ShopPanel::BuyItem(int index) {
    // Must be set before the purchase, which receives only the price and finds the item through
    // this field.
    CurrentSelectedItemIndex = index;
    ::ShopItemButton* cell = ShopItemButton[static_cast<size_t>(index)].get();
    if (cell) PurchaseItemFunction(cell->GetItemPrice());
}

void ShopPanel::PurchaseItemFunction(int ItemPrice) {
    Log("ItemPrice=>" + std::to_string(ItemPrice));
    // An exact balance is enough: 100 fish buy an item priced 100 and leave 0, while 99 return
    // here with nothing spent or unlocked.
    if (PlayerPrefManager::CurrencyFish() < ItemPrice) return;
    PlayerPrefManager::SetCurrencyFish(PlayerPrefManager::CurrencyFish() - ItemPrice);
    ::ShopItemButton* cell = ShopItemButton[static_cast<size_t>(CurrentSelectedItemIndex)].get();
    // Also hides the cell's purchase button, so the item cannot be bought a second time from
    // there.
    if (cell) cell->SetupState(true);
    BorderSelection(CurrentSelectedItemIndex);
    // Stores the unlock that SetupShopItemButtons reads back on the next enable.
    PlayerPrefManager::SetItemUnlock(CurrentSelectedItemIndex);
    EquipButtonState(true);
}

void ShopPanel::BorderSelection(int Index) {
    // Visits each cell, so the old border goes off in the same pass that lights the new one; an
    // index without a cell clears them all.
    for (size_t i = 0; i < ShopItemButton.size(); ++i)
        if (ShopItemButton[i]) ShopItemButton[i]->BorderSelectionState(static_cast<int>(i) == Index);
}

// True means the item is unlocked, despite the parameter's name: SelectItem passes IsUnlocked, and
// a purchase passes true.
void ShopPanel::EquipButtonState(bool LockState) {
    if (EquipButton) EquipButton->gameObject()->SetActive(LockState);
}

void ShopPanel::ShowCaseForItemRender(engine::Sprite* sprite) {
    if (!ShowCaseImage) return;
    ShowCaseImage->sprite = sprite;
    ShowCaseImage->preserveAspect = true;
}

void ShopPanel::ResetTweening() {
    using engine::Ease;
    const float count = static_cast<float>(ShopItemButton.size());
    for (size_t i = 0; i < ShopItemButton.size(); ++i) {
        if (!ShopItemButton[i]) continue;
        engine::Transform& t = *ShopItemButton[i]->transform();
        // Zero scale keeps the cell invisible during its delay. The delays form a wave: cell 0
        // starts at 0.1 s, cell 3 at 0.4 s.
        t.SetLocalScale(engine::Vector3::zero());
        engine::Tween::DOScale(t, 1.0f, 0.25f)
            .SetDelay(0.1f * static_cast<float>(i + 1))
            .SetEase(Ease::OutBack);
    }
    if (EquipButton) {
        engine::Transform& t = *EquipButton->transform();
        t.SetLocalScale(engine::Vector3::zero());
        // With 6 cells this starts at 0.6 s, together with the last cell, and the video button
        // follows at 0.9 s.
        engine::Tween::DOScale(t, 1.0f, 0.35f).SetDelay(0.1f * count).SetEase(Ease::OutBack);
    }
    if (RewardedVideoButton) {
        engine::Transform& t = *RewardedVideoButton->transform();
        t.SetLocalScale(engine::Vector3::zero());
        engine::Tween::DOScale(t, 1.0f, 0.35f).SetDelay(0.1f * count + 0.3f).SetEase(Ease::OutBack);
    }
}

void ShopPanel::StopAllTweening() {
    auto stop = [](engine::Transform& t) {
        // The tween is killed first, since a running one would overwrite the zero scale on its
        // next step.
        engine::Tween::Kill(&t);
        t.SetLocalScale(engine::Vector3::zero());
    };
    for (const auto& cell : ShopItemButton)
        if (cell) stop(*cell->transform());
    if (EquipButton) stop(*EquipButton->transform());
    if (RewardedVideoButton) stop(*RewardedVideoButton->transform());
}

void ShopPanel::RemoveAllListenersForShopItemButtons() {
    for (const auto& cell : ShopItemButton) {
        if (!cell) continue;
        // The actions were added as lambdas that nobody keeps a handle to, so the whole list is
        // cleared.
        if (cell->VisualClickButton) cell->VisualClickButton->onClick.RemoveAllListeners();
        if (cell->PurchaseButton) cell->PurchaseButton->onClick.RemoveAllListeners();
    }
}

void ShopPanel::CloseButtonFunction() {
    StopAllTweening();
    DisablePanel();
}

void ShopPanel::OnKvEvent(KvUIButtonEvent kvEventData) {
    auto* shopButton = dynamic_cast<ShopButton*>(kvEventData.ButtonType.get());
    // Every button's event arrives here; those from other button classes are ignored.
    if (!shopButton) return;
    if (!shopButton->OpenPanel) {
        Activate(false);
        return;
    }
    // Scales drop to zero before the panel appears, so the items do not flash at full size.
    ResetTweening();
    Activate(true);
}

HC_REGISTER_TYPE(ShopButton, KvUIButton)
HC_REGISTER_TYPE(ShopPanel, KvUIPanel)
