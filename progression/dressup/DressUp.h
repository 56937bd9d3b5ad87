#pragma once

#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Sprite.h"
#include "progression/dressup/DressupItem.h"
#include "progression/dressup/DressupItemTypes.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

// One tab of a pet's shop: its items' pictures, fish prices and video targets. The video counts
// live only as long as the scene.
struct ItemsData {
    static void Reflect(engine::TypeBuilder<ItemsData>& r);

    std::string name;
    DressupItemTypes::ItemType itemType = DressupItemTypes::ItemType::Collar;
    std::vector<engine::Ref<engine::Sprite>> itemSprites;
    std::vector<int> itemPrices;
    std::vector<int> itemAdsTarget;
    std::vector<int> itemAdsCount;
};

// One pet's item grid: tabs, cells coloured by item state, previews on the pet, buying, unlocking
// by videos and equipping. A cell's children: 0 picture, 1 highlighter, 2 bottom bar (0 icon,
// 1 label), 3 locked mark, 4 equipped mark, 5 unlocked mark.
class DressUp : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<DressUp>& r);

    enum State : int { Locked = 0, Unlocked = 1, Equipped = 2 };

    // The first tab with seven cells.
    void StartDressing();
    // "TNN": tab index T, then the number of cells to show as two digits.
    void SelectItem(std::string itemId_and_itemAmount);
    void BuyCurrentItem();
    void UnlockByAds();
    void SelectCurrentItem();
    // Touching a cell: preview that item on the pet and select it; an unlocked one is equipped.
    void SetItem(DressupItemTypes::ItemType type, int id);
    int CurrentSelectedItemID(int itemType) const;

    // The stored tab when this pet has it, else null.
    const ItemsData* CurrentTab() const;
    int ItemState(int tabType, int itemId) const;
    bool PetOwned() const;
    // Shows the buy and watch buttons or the owned ones by the selected item's state.
    void RefreshItemButtons();

    int dogId = 0;
    engine::Ref<engine::Text> itemsHeader_txt;
    engine::Ref<engine::Transform> itemsContainer;
    std::vector<ItemsData> itemsData;
    std::vector<engine::Ref<DressupItem>> items;
    int currentItemId = 0;
    int itemAmount = 0;
    bool onceAutoUpdated = false;

private:
    ItemsData* MutableTab();
    void SetItemButtons(bool changeCurrentID);
    void SetupCell(engine::Transform* cell, const ItemsData& tab, int i, bool changeCurrentID,
                   bool& anyEquipped);
    void UpdateUI(bool updateHighlighter);
    // Sets the selected item to unlocked and equips it, as a purchase does.
    void UnlockSelected();
    void OnVideoWatched();
    void SetState(int itemId, int state) const;
    bool SelectedForSale() const;
};
