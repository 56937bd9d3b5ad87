/*
 * Runs the dress-up shop screen. OnStart picks the first pet and IterateDog moves through the
 * others; currentDogNum indexes the pet arrays, while item actions go to currentDressUp. Buying
 * with fish and finishing the videos meet in GiveCurrentDog, and that method and IterateDog both
 * redraw the screen through UpdateDogPanel. Ownership is kept by PlayerPrefManager, the video
 * counts in this object.
 */
#include "progression/dressup/DressupManager.h"

#include "core/utilities/KvUtilities.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/KvClipsContainer.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "services/ads/Ads.h"
#include "services/economy/PlayerPrefManager.h"

namespace {

// Child positions within an item cell. Reordering the children in the scene would make
// ApplyItemCondition switch the wrong marks.
constexpr int kBottomBar = 2;
constexpr int kLockedMark = 3;
constexpr int kEquippedMark = 4;
constexpr int kUnlockedMark = 5;

// Lets the per-pet lists be shorter than the number of pets: with two entries, index 2 reads as 0,
// and so does a negative index.
int At(const std::vector<int>& values, int i) {
    return i >= 0 && i < static_cast<int>(values.size()) ? values[i] : 0;
}

// Gives null for a null parent or an index past the last child, so missing parts are passed over.
// Only the upper bound is tested; callers pass fixed indices of 0 or more.
engine::Transform* Child(engine::Transform* t, int index) {
    return t && index < t->childCount() ? t->GetChild(index) : nullptr;
}

void SetChildActive(engine::Transform* t, int index, bool active) {
    if (engine::Transform* c = Child(t, index)) c->gameObject()->SetActive(active);
}

// Takes null, so the result of Child can be passed in without a test of its own.
template <class C>
C* ComponentOf(engine::Transform* t) {
    return t ? t->gameObject()->GetComponent<C>() : nullptr;
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// The strings are the names the scene data uses, so renaming one cuts the link to the authored
// value even when the member keeps its name.
void DressupManager::Reflect(engine::TypeBuilder<DressupManager>& r) {
    r.Field("DressUps", &DressupManager::DressUps)
        .Field("currentDressUp", &DressupManager::currentDressUp)
        .Field("itemsScrollView", &DressupManager::itemsScrollView)
        .Field("HeaderButtons", &DressupManager::HeaderButtons)
        .Field("lockedBtns", &DressupManager::lockedBtns)
        .Field("lockedClrBox", &DressupManager::lockedClrBox)
        .Field("lockedClrBottom", &DressupManager::lockedClrBottom)
        .Field("lockedBtmBarSprite", &DressupManager::lockedBtmBarSprite)
        .Field("unlockedBtns", &DressupManager::unlockedBtns)
        .Field("unlockedClrBox", &DressupManager::unlockedClrBox)
        .Field("unlockedClrBottom", &DressupManager::unlockedClrBottom)
        .Field("unlockedBtmBarSprite", &DressupManager::unlockedBtmBarSprite)
        .Field("selectedClrBox", &DressupManager::selectedClrBox)
        .Field("selectedClrBottom", &DressupManager::selectedClrBottom)
        .Field("selectedBtmBarSprite", &DressupManager::selectedBtmBarSprite)
        .Field("notEnoughCoinsAnim", &DressupManager::notEnoughCoinsAnim)
        .Field("DressupDogs", &DressupManager::DressupDogs)
        .Field("LeftBtn", &DressupManager::LeftBtn)
        .Field("RightBtn", &DressupManager::RightBtn)
        .Field("currentDogNum", &DressupManager::currentDogNum)
        .Field("dogPricesTarget", &DressupManager::dogPricesTarget)
        .Field("dogAdsTarget", &DressupManager::dogAdsTarget)
        .Field("dogAdsCount", &DressupManager::dogAdsCount)
        .Field("dogPriceBar", &DressupManager::dogPriceBar)
        .Field("dogBuyItems", &DressupManager::dogBuyItems)
        .Field("dogPriceTargetTxt", &DressupManager::dogPriceTargetTxt)
        .Field("dogWatchAdTxt", &DressupManager::dogWatchAdTxt)
        .Field("dogNameTxt", &DressupManager::dogNameTxt);
    r.Method("IterateDog", &DressupManager::IterateDog)
        .Method("BuySelectedDog", &DressupManager::BuySelectedDog)
        .Method("UnlockDogByAds", &DressupManager::UnlockDogByAds)
        .Method("SelectItem", &DressupManager::SelectItem)
        .Method("BuyCurrentItem", &DressupManager::BuyCurrentItem)
        .Method("UnlockByAds", &DressupManager::UnlockByAds);
}

void DressupManager::OnStart() {
    if (!ins) ins = this;
    if (DressUps.empty() || !DressUps[0]) {
        engine::Log::Error("DressupManager: no pets to dress on '" + gameObject()->name() + "'");
        return;
    }
    currentDressUp = DressUps[0];
    currentDressUp->StartDressing();
}

void DressupManager::IterateDog(bool towardsRight) {
    const int count = static_cast<int>(DressupDogs.size());
    if (count == 0) return;
    // Every pet is hidden first, not just the previous one, so exactly one is shown whatever was
    // authored active.
    for (const auto& dog : DressupDogs) SetActive(dog, false);
    // Wraps at both ends. With 3 pets, right from 2 gives (2 + 1) % 3 = 0 and left from 0 gives (0
    // - 1 + 3) % 3 = 2. Adding count matters because % keeps the minus sign in C++, and -1 would
    // then be used as an index.
    currentDogNum = towardsRight ? (currentDogNum + 1) % count : (currentDogNum - 1 + count) % count;
    SetActive(DressupDogs[currentDogNum], true);
    if (currentDogNum < static_cast<int>(DressUps.size()) && DressUps[currentDogNum]) {
        currentDressUp = DressUps[currentDogNum];
        currentDressUp->StartDressing();
    }
    // Has to follow the change of currentDogNum and currentDressUp, because the panel takes its
    // price, labels and item buttons from them.
    UpdateDogPanel(CurrentDogOwned());
}

bool DressupManager::CurrentDogOwned() const {
    return IsDogOwned(currentDogNum);
}

bool DressupManager::IsDogOwned(int index) const {
    // The false makes this a read; 1 is the value GiveCurrentDog stores for an owned pet.
    return PlayerPrefManager::CurrentDogStatus(index, false, 0) == 1;
}

// Looks the pet up by identity. Only a pet that is not in DressUps is judged by its own dogId.
bool DressupManager::Owns(const DressUp* pet) const {
    for (size_t i = 0; i < DressUps.size(); ++i)
        if (DressUps[i].get() == pet) return IsDogOwned(static_cast<int>(i));
    return pet && IsDogOwned(pet->dogId);
}

std::string DressupManager::WatchAdLabel(int dog) const {
    const int count = At(dogAdsCount, dog);
    const int target = At(dogAdsTarget, dog);
    // With 1 of 3 videos seen the label ends in "1/3". A target of 0 gives "Get It!" at once,
    // since 0 < 0 is false.
    if (count < target) return "Watch        " + std::to_string(count) + "/" + std::to_string(target);
    return "Get It!";
}

// The item buttons follow the selected item once the pet is owned, and are all hidden before, so
// nothing of a pet that is not owned can be bought.
void DressupManager::UpdateDogPanel(bool owned) {
    SetActive(itemsScrollView, owned);
    SetActive(unlockedBtns, owned);
    SetActive(lockedBtns, false);
    // Runs after both button groups got their starting state, since it chooses between them by the
    // selected item; set earlier, its choice would be overwritten.
    if (owned && currentDressUp) currentDressUp->RefreshItemButtons();
    for (const auto& header : HeaderButtons)
        if (header) header->SetInteractable(owned);
    // The stored tab number may not fit this header list, so it is checked before it is used as an
    // index.
    const int tab = PlayerPrefManager::ItemId();
    if (tab >= 0 && tab < static_cast<int>(HeaderButtons.size()) && HeaderButtons[tab])
        SetChildActive(HeaderButtons[tab]->transform(), 2, owned);
    SetActive(dogPriceBar, !owned);
    SetActive(dogBuyItems, !owned);
    if (dogPriceTargetTxt) dogPriceTargetTxt->SetText(std::to_string(At(dogPricesTarget, currentDogNum)));
    if (dogWatchAdTxt) dogWatchAdTxt->SetText(WatchAdLabel(currentDogNum));
}

// Common end of both ways to get a pet. The status is stored before the panel is redrawn, so
// ownership read during the redraw is already the new one.
void DressupManager::GiveCurrentDog() {
    PlayerPrefManager::CurrentDogStatus(currentDogNum, true, 1);
    UpdateDogPanel(true);
    KvSoundManagerEvent::PlayOneShot(KvClipsContainer::ClickPlayButton());
}

// An owned pet is not sold again.
void DressupManager::BuySelectedDog() {
    if (CurrentDogOwned()) return;
    const int price = At(dogPricesTarget, currentDogNum);
    const int fish = PlayerPrefManager::CurrencyFish();
    // Holding exactly the price is enough: 500 fish buy a pet that costs 500 and leave 0.
    if (fish < price) {
        if (notEnoughCoinsAnim) notEnoughCoinsAnim->Play("Show");
        return;
    }
    PlayerPrefManager::SetCurrencyFish(fish - price);
    GiveCurrentDog();
}

void DressupManager::UnlockDogByAds() {
    if (!Ads::ins) return;
    // The callback runs later, when this object may be gone. It therefore holds a Ref and tests it
    // instead of using a raw this.
    engine::Ref<DressupManager> self(this);
    Ads::ins->ShowRVideo(
        [self] {
            if (self) self->OnDogVideoWatched();
        },
        [] { KvUtilities::ShowToast("Ad not loaded", KvUtilities::ToastLength::LENGTH_SHORT); });
}

void DressupManager::OnDogVideoWatched() {
    // Tested here as well as before a purchase, because the pet may have become owned between the
    // request and the end of the video.
    if (CurrentDogOwned()) return;
    // The last video gives the pet instead of raising the count. With a target of 3, the first two
    // videos bring the count to 2, and the third finds 2 >= 3 - 1. A target of 1 is met by the
    // first video.
    if (At(dogAdsCount, currentDogNum) >= At(dogAdsTarget, currentDogNum) - 1) {
        GiveCurrentDog();
        return;
    }
    // Grows a short list with zeros up to the current pet: one entry and pet 3 make four entries.
    // Without it the increment below would write past the end.
    if (static_cast<int>(dogAdsCount.size()) <= currentDogNum) dogAdsCount.resize(currentDogNum + 1, 0);
    ++dogAdsCount[currentDogNum];
    if (dogWatchAdTxt) dogWatchAdTxt->SetText(WatchAdLabel(currentDogNum));
    KvSoundManagerEvent::PlayOneShot(KvClipsContainer::ClickAdButton());
}

// This and the next two methods let one set of buttons serve whichever pet is current. Without a
// current pet they do nothing.
void DressupManager::SelectItem(std::string itemId_and_itemAmount) {
    if (currentDressUp) currentDressUp->SelectItem(std::move(itemId_and_itemAmount));
}

void DressupManager::BuyCurrentItem() {
    if (currentDressUp) currentDressUp->BuyCurrentItem();
}

void DressupManager::UnlockByAds() {
    if (currentDressUp) currentDressUp->UnlockByAds();
}

// Child 1 of a header button marks the chosen tab. It is switched on for the button at the stored
// index and off for the rest, so a stored index outside the list leaves no tab marked.
void DressupManager::UpdateHeaderBtns() {
    const int tab = PlayerPrefManager::ItemId();
    for (int k = 0; k < static_cast<int>(HeaderButtons.size()); ++k)
        if (HeaderButtons[k]) SetChildActive(HeaderButtons[k]->transform(), 1, k == tab);
}

// Paints one cell with the look the caller chose. Each part is looked up and skipped on its own,
// so a cell without a label still gets its colours and marks. conditionID follows DressUp::State:
// 0, 1 and 2 each show one mark and hide the other two, and another value hides all three.
void DressupManager::ApplyItemCondition(engine::Transform* item, engine::Color clrBox,
                                        engine::Color clrBottom, const std::string& btmBarTxt,
                                        engine::Sprite* btmBarSprite, int conditionID) {
    if (!item) return;
    if (auto* box = ComponentOf<engine::Image>(item)) box->color = clrBox;
    engine::Transform* bar = Child(item, kBottomBar);
    if (auto* barImage = ComponentOf<engine::Image>(bar)) barImage->color = clrBottom;
    if (auto* label = ComponentOf<engine::Text>(Child(bar, 1))) label->SetText(btmBarTxt);
    if (auto* icon = ComponentOf<engine::Image>(Child(bar, 0))) icon->sprite = btmBarSprite;
    SetChildActive(item, kLockedMark, conditionID == 0);
    SetChildActive(item, kEquippedMark, conditionID == 2);
    SetChildActive(item, kUnlockedMark, conditionID == 1);
}

HC_REGISTER_TYPE(DressupManager, engine::Behaviour)
