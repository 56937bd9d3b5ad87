/*
 * Runs the dressing screen of one pet: tabs of items, their cells, preview objects on the pet, and
 * buying with fish or watched videos. SelectItem stores the tab and rebuilds the cells, each
 * cell's click leads to SetItem, and buying or equipping writes item states and rebuilds again.
 * The open tab lives in the player preferences and the item states in DressupItemStore, while
 * currentItemId holds the selection that the buy methods act on. The shared buttons and cell
 * colours belong to DressupManager, and drawing them is skipped when there is none.
 */
#include "progression/dressup/DressUp.h"

#include <cctype>

#include "core/utilities/KvUtilities.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/KvClipsContainer.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "progression/dressup/DressupItemStore.h"
#include "progression/dressup/DressupManager.h"
#include "services/ads/Ads.h"
#include "services/economy/PlayerPrefManager.h"

namespace {

// Child positions inside a cell; reordering a cell's children breaks the picture and highlight
// lookups.
constexpr int kPicture = 0;
constexpr int kHighlighter = 1;

// An index outside the list reads as 0, so the price, target and count lists may be shorter than
// the sprite list.
int At(const std::vector<int>& values, int i) {
    return i >= 0 && i < static_cast<int>(values.size()) ? values[i] : 0;
}

engine::SceneObject* ChildObject(engine::Transform* t, int index) {
    // Only the upper bound is tested, so index must not be negative.
    if (!t || index >= t->childCount()) return nullptr;
    return t->GetChild(index)->gameObject();
}

// "TNN" with digits only; anything else is refused.
bool ParseTabArgument(const std::string& arg, int& tab, int& amount) {
    if (arg.size() != 3) return false;
    for (char c : arg)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    // "112" gives tab 1 and 12 cells; the format allows tabs 0 to 9 and at most 99 cells.
    tab = arg[0] - '0';
    amount = (arg[1] - '0') * 10 + (arg[2] - '0');
    return true;
}

}  // namespace

// The sprite, price, target and count lists run in parallel, each indexed by item id.
void ItemsData::Reflect(engine::TypeBuilder<ItemsData>& r) {
    r.Field("name", &ItemsData::name)
        .Field("itemType", &ItemsData::itemType)
        .Field("itemSprites", &ItemsData::itemSprites)
        .Field("itemPrices", &ItemsData::itemPrices)
        .Field("itemAdsTarget", &ItemsData::itemAdsTarget)
        .Field("itemAdsCount", &ItemsData::itemAdsCount);
}

void DressUp::Reflect(engine::TypeBuilder<DressUp>& r) {
    r.Field("dogId", &DressUp::dogId)
        .Field("itemsHeader_txt", &DressUp::itemsHeader_txt)
        .Field("itemsContainer", &DressUp::itemsContainer)
        .Field("itemsData", &DressUp::itemsData)
        .Field("items", &DressUp::items)
        .Field("currentItemId", &DressUp::currentItemId)
        .Field("itemAmount", &DressUp::itemAmount)
        .Field("onceAutoUpdated", &DressUp::onceAutoUpdated);
    r.Method("StartDressing", &DressUp::StartDressing)
        .Method("SelectItem", &DressUp::SelectItem)
        .Method("BuyCurrentItem", &DressUp::BuyCurrentItem)
        .Method("UnlockByAds", &DressUp::UnlockByAds)
        .Method("SelectCurrentItem", &DressUp::SelectCurrentItem);
}

// Null when the stored tab index does not fit this pet's itemsData, so callers must test the
// result.
const ItemsData* DressUp::CurrentTab() const {
    const int tab = PlayerPrefManager::ItemId();
    if (tab < 0 || tab >= static_cast<int>(itemsData.size())) return nullptr;
    return &itemsData[tab];
}

ItemsData* DressUp::MutableTab() {
    // Dropping const is legal here because this method runs on a non-const object.
    return const_cast<ItemsData*>(CurrentTab());
}

int DressUp::ItemState(int tabType, int itemId) const {
    return DressupItemStore::State(dogId, tabType, itemId);
}

// The item kind comes from the open tab, so itemId must belong to that tab; with no valid tab
// nothing is written.
void DressUp::SetState(int itemId, int state) const {
    const ItemsData* tab = CurrentTab();
    if (tab) DressupItemStore::SetState(dogId, static_cast<int>(tab->itemType), itemId, state);
}

bool DressUp::PetOwned() const {
    // The manager's answer takes precedence; without a manager, a stored status of 1 means owned.
    if (DressupManager* manager = DressupManager::ins.get()) return manager->Owns(this);
    return PlayerPrefManager::CurrentDogStatus(dogId, false, 0) == 1;
}

// Nothing of a pet the player does not own is for sale, nor an item whose key is refused.
bool DressUp::SelectedForSale() const {
    const ItemsData* tab = CurrentTab();
    if (!tab || !PetOwned()) return false;
    const int type = static_cast<int>(tab->itemType);
    return DressupItemStore::Fits(dogId, type, currentItemId) && ItemState(type, currentItemId) == Locked;
}

void DressUp::RefreshItemButtons() {
    UpdateUI(false);
}

void DressUp::StartDressing() {
    // Parsed as tab 0 with 7 cells.
    SelectItem("007");
}

void DressUp::SelectItem(std::string itemId_and_itemAmount) {
    int tab = 0;
    int amount = 0;
    // No lower bound is needed, since a single digit cannot be negative. A refused argument leaves
    // the open tab and its cells as they were.
    if (!ParseTabArgument(itemId_and_itemAmount, tab, amount) || tab >= static_cast<int>(itemsData.size())) {
        engine::Log::Error("DressUp: bad tab argument '" + itemId_and_itemAmount + "' on '" +
                           gameObject()->name() + "'");
        return;
    }
    // The tab and the amount must both be set before SetItemButtons, which reads them to build the
    // cells.
    PlayerPrefManager::SetItemId(tab);
    itemAmount = amount;
    // Only a container standing above 50 is moved back; smaller offsets are kept.
    if (itemsContainer && itemsContainer->localPosition().y > 50.0f)
        itemsContainer->SetLocalPosition(engine::Vector3(0, -20, 0));
    if (DressupManager::ins) DressupManager::ins->UpdateHeaderBtns();
    // While the flag is unset, the first selection skips the items' own SetItem and just sets it;
    // later selections run it.
    if (onceAutoUpdated) {
        for (const auto& item : items)
            if (item) item->SetItem();
    }
    onceAutoUpdated = true;
    SetItemButtons(true);
    KvSoundManagerEvent::PlayOneShot(KvClipsContainer::ClickButton());
}

void DressUp::SetItemButtons(bool changeCurrentID) {
    const ItemsData* tab = CurrentTab();
    if (!tab || !itemsContainer) return;
    // All cells are hidden first and SetupCell shows the used ones again, so cells left over from
    // a longer tab stay hidden.
    for (int c = 0; c < itemsContainer->childCount(); ++c)
        itemsContainer->GetChild(c)->gameObject()->SetActive(false);
    if (itemsHeader_txt) itemsHeader_txt->SetText(tab->name);

    bool anyEquipped = false;
    // An amount of 12 with 9 children builds 9 cells.
    const int cells = std::min(itemAmount, itemsContainer->childCount());
    for (int i = 0; i < cells; ++i)
        SetupCell(itemsContainer->GetChild(i), *tab, i, changeCurrentID, anyEquipped);
    // Applies even when changeCurrentID is false: with nothing equipped among the built cells, the
    // selection falls back to item 0.
    if (!anyEquipped) {
        currentItemId = 0;
        engine::Log::Info("Id became zero");
    }
    UpdateUI(changeCurrentID);
}

void DressUp::SetupCell(engine::Transform* cell, const ItemsData& tab, int i, bool changeCurrentID,
                        bool& anyEquipped) {
    cell->gameObject()->SetActive(true);
    const DressupItemTypes::ItemType type = tab.itemType;
    if (auto* button = cell->gameObject()->GetComponent<engine::Button>()) {
        // Cells are reused between tabs, so without this a press would also run the listeners of
        // earlier builds.
        button->onClick.RemoveAllListeners();
        engine::Ref<DressUp> self(this);
        // Kind and index are captured by value, which ties the press to the item this cell was
        // built for.
        button->onClick.AddListener([self, type, i] {
            if (self) self->SetItem(type, i);
        });
    }
    DressupManager* manager = DressupManager::ins.get();
    // Read outside the manager check because the equipped item must be found even without a
    // manager.
    const int state = ItemState(static_cast<int>(type), i);
    if (manager) {
        if (state == Equipped) {
            manager->ApplyItemCondition(cell, manager->selectedClrBox, manager->selectedClrBottom, "",
                                        manager->selectedBtmBarSprite.get(), Equipped);
        } else if (state == Unlocked) {
            manager->ApplyItemCondition(cell, manager->unlockedClrBox, manager->unlockedClrBottom, "",
                                        manager->unlockedBtmBarSprite.get(), Unlocked);
        } else {
            // A state that is neither equipped nor unlocked is drawn as locked, the one look that
            // carries a price.
            manager->ApplyItemCondition(cell, manager->lockedClrBox, manager->lockedClrBottom,
                                        std::to_string(At(tab.itemPrices, i)),
                                        manager->lockedBtmBarSprite.get(), Locked);
        }
    }
    if (state == Equipped) {
        anyEquipped = true;
        // If several cells were equipped, the last one would become the selection.
        if (changeCurrentID) currentItemId = i;
    }
    engine::SceneObject* picture = ChildObject(cell, kPicture);
    auto* image = picture ? picture->GetComponent<engine::Image>() : nullptr;
    if (image && i < static_cast<int>(tab.itemSprites.size())) {
        image->sprite = tab.itemSprites[i];
        image->SetNativeSize();
    }
}

// Redraws for the current selection without rebuilding cells. Highlights need only the container;
// everything after them needs the manager.
void DressUp::UpdateUI(bool updateHighlighter) {
    const ItemsData* tab = CurrentTab();
    if (!tab) return;
    if (updateHighlighter && itemsContainer) {
        for (int c = 0; c < itemsContainer->childCount(); ++c)
            if (auto* highlighter = ChildObject(itemsContainer->GetChild(c), kHighlighter))
                highlighter->SetActive(c == currentItemId);
    }
    DressupManager* manager = DressupManager::ins.get();
    if (!manager) return;
    // A pet that is not owned shows its own buy buttons instead of any item's.
    const bool owned = PetOwned();
    const bool locked = ItemState(static_cast<int>(tab->itemType), currentItemId) == Locked;
    if (manager->lockedBtns) manager->lockedBtns->SetActive(owned && locked);
    if (manager->unlockedBtns) manager->unlockedBtns->SetActive(owned && !locked);
    if (manager->lockedBtns && manager->lockedBtns->transform()->childCount() > 0) {
        engine::SceneObject* videoMark = ChildObject(manager->lockedBtns->transform()->GetChild(0), 1);
        if (videoMark)
            videoMark->SetActive(At(tab->itemAdsCount, currentItemId) <
                                 At(tab->itemAdsTarget, currentItemId));
    }
}

void DressUp::SetItem(DressupItemTypes::ItemType type, int id) {
    // Only previews of this kind change, so what the pet wears of other kinds stays visible. This
    // happens for locked items too, which lets the player try them on.
    for (const auto& item : items)
        if (item && item->type == type) item->gameObject()->SetActive(item->id == id);
    currentItemId = id;
    UpdateUI(true);
    // Tapping an unlocked item equips it at once; a locked one is only previewed, and an equipped
    // one needs no new state.
    if (PetOwned() && ItemState(static_cast<int>(type), id) == Unlocked) SelectCurrentItem();
    KvSoundManagerEvent::PlayOneShot(KvClipsContainer::ClickButton());
}

// Returns the highest equipped id. A result of 0 means either that item 0 is equipped, that none
// is, or that the kind is out of range.
int DressUp::CurrentSelectedItemID(int itemType) const {
    if (itemType < 0 || itemType >= static_cast<int>(itemsData.size())) return 0;
    const int count = static_cast<int>(itemsData[itemType].itemSprites.size());
    int found = 0;
    for (int i = 0; i < count; ++i)
        if (ItemState(itemType, i) == Equipped) found = i;
    return found;
}

// Every other equipped item of the kind goes back to unlocked, also one without a preview object
// on the pet, so one item per pet and kind stays equipped.
void DressUp::SelectCurrentItem() {
    const ItemsData* tab = CurrentTab();
    if (!tab) return;
    const int type = static_cast<int>(tab->itemType);
    // The scan must reach every id known from either list: 5 sprites and a preview with id 7 give
    // max(5, 8) = 8, so ids 0 to 7 are checked.
    int count = static_cast<int>(tab->itemSprites.size());
    for (const auto& item : items)
        if (item && item->type == tab->itemType) count = std::max(count, item->id + 1);
    for (int i = 0; i < count; ++i)
        if (i != currentItemId && ItemState(type, i) == Equipped) SetState(i, Unlocked);
    SetState(currentItemId, Equipped);
    // The rebuild finds the item just equipped and selects it again.
    SetItemButtons(true);
}

// The shared end of both ways to buy: the item is stored as unlocked and then equipped straight
// away, so it is worn without another tap.
void DressUp::UnlockSelected() {
    SetState(currentItemId, Unlocked);
    SelectCurrentItem();
    SetItemButtons(false);
    KvSoundManagerEvent::PlayOneShot(KvClipsContainer::ClickPlayButton());
}

// Only a locked item is for sale, so a stray press never charges for one already owned.
void DressUp::BuyCurrentItem() {
    if (!SelectedForSale()) return;
    const ItemsData* tab = CurrentTab();
    const int price = At(tab->itemPrices, currentItemId);
    const int fish = PlayerPrefManager::CurrencyFish();
    // The exact price is enough: 50 fish buy an item costing 50 and leave 0, while 49 only play
    // the click and change nothing.
    if (fish < price) {
        KvSoundManagerEvent::PlayOneShot(KvClipsContainer::ClickButton());
        return;
    }
    PlayerPrefManager::SetCurrencyFish(fish - price);
    UnlockSelected();
}

// No video is asked for an item that could not be given.
void DressUp::UnlockByAds() {
    if (!Ads::ins || !SelectedForSale()) return;
    // The video ends later, so the callback holds a Ref and tests it before touching this object.
    engine::Ref<DressUp> self(this);
    Ads::ins->ShowRVideo(
        [self] {
            if (self) self->OnVideoWatched();
        },
        [] { KvUtilities::ShowToast("Ad not loaded", KvUtilities::ToastLength::LENGTH_SHORT); });
}

void DressUp::OnVideoWatched() {
    ItemsData* tab = MutableTab();
    // Checked again because the tab, the selection or the item's state may have changed since the
    // video was requested.
    if (!tab || currentItemId < 0 || !SelectedForSale()) return;
    // The list grows to reach the item, with new entries at 0: id 4 in a list of 2 makes it 5
    // long.
    if (static_cast<int>(tab->itemAdsCount.size()) <= currentItemId)
        tab->itemAdsCount.resize(currentItemId + 1, 0);
    int& count = tab->itemAdsCount[currentItemId];
    // With a target of 3, the first two videos raise the count to 1 and 2, and the third finds 2 <
    // 2 false and unlocks. A target of 0 or 1 unlocks on the first video.
    if (count < At(tab->itemAdsTarget, currentItemId) - 1) {
        ++count;
        UpdateUI(false);
        KvSoundManagerEvent::PlayOneShot(KvClipsContainer::ClickAdButton());
        return;
    }
    UnlockSelected();
}

HC_REGISTER_TYPE(DressUp, engine::Behaviour)
