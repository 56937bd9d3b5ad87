/*
 * Lets a character or an add-on be paid for with rewarded videos. A press fixes the item and asks
 * for a video; the reward callback later lowers the button's count, copies it to the item,
 * requests a sync and, once the count runs out, broadcasts the unlock. Both buttons follow the
 * same steps and differ only in the kind of item and the placement name.
 */
#include "framework/characters/KvCharacterBuyButtons.h"

#include <string>

#include "framework/ads/KvAdsEvent.h"
#include "framework/characters/KvCharacterManager.h"
#include "framework/characters/KvCharacterManagerEvent.h"

void KvCharacterBuyButton::Reflect(engine::TypeBuilder<KvCharacterBuyButton>& r) {
    r.Field("AutoSelectOnUnlock", &KvCharacterBuyButton::_autoSelectOnUnlock)
        .Field("CharacterToBuy", &KvCharacterBuyButton::_characterToBuy);
}

// Nothing is counted here: the press only asks for the video.
bool KvCharacterBuyButton::UnlockWithAds() {
    // The item is resolved now and captured by the callback, so previewing something else while
    // the video plays does not move the reward to another item.
    KvCharacterDataSo* subject = _characterToBuy.get();
    if (!subject) {
        KvCharacterManager* manager = KvCharacterManager::Instance();
        subject = manager ? manager->LoadedCharacterData() : nullptr;
    }
    engine::Ref<KvCharacterBuyButton> self(this);
    engine::Ref<KvCharacterDataSo> item(subject);
    KvAdsEvent::ShowRewarded(
        [self, item] {
            if (self) self->CountWatchedAd(item);
        },
        nullptr, "UnlockCharacter", std::string());
    // False because nothing is unlocked yet at this point; the unlock can only come later, from
    // the reward callback.
    return false;
}

void KvCharacterBuyButton::CountWatchedAd(engine::Ref<KvCharacterDataSo> subject) {
    // With a count of 2, the first reward leaves 1 and only syncs; the second leaves 0 and also
    // broadcasts the unlock.
    SetAdCount(AdCount() - 1);
    if (subject) subject->SetAdCountToUnlock(AdCount());
    KvCharacterManagerEvent::SyncData();
    if (AdCount() <= 0) BroadcastUnlock();
}

void KvCharacterAddonBuyButton::Reflect(engine::TypeBuilder<KvCharacterAddonBuyButton>& r) {
    r.Field("AutoSelectOnUnlock", &KvCharacterAddonBuyButton::_autoSelectOnUnlock)
        .Field("CharacterAddonToBuy", &KvCharacterAddonBuyButton::_characterAddonToBuy);
}

bool KvCharacterAddonBuyButton::UnlockWithAds() {
    KvCharacterAddonSo* subject = _characterAddonToBuy.get();
    if (!subject) {
        KvCharacterManager* manager = KvCharacterManager::Instance();
        subject = manager ? manager->LoadedCharacterAddon() : nullptr;
    }
    engine::Ref<KvCharacterAddonBuyButton> self(this);
    engine::Ref<KvCharacterAddonSo> item(subject);
    KvAdsEvent::ShowRewarded(
        [self, item] {
            if (self) self->CountWatchedAd(item);
        },
        nullptr, "UnlockCharacterAddon", std::string());
    return false;
}

void KvCharacterAddonBuyButton::CountWatchedAd(engine::Ref<KvCharacterAddonSo> subject) {
    SetAdCount(AdCount() - 1);
    // The item mirrors the button's count; without an item, only the button's own count goes down.
    if (subject) subject->SetAdCountToUnlock(AdCount());
    KvCharacterManagerEvent::SyncData();
    if (AdCount() <= 0) BroadcastUnlock();
}

HC_REGISTER_TYPE(KvCharacterBuyButton, KvUnlockButton)
HC_REGISTER_TYPE(KvCharacterAddonBuyButton, KvUnlockButton)
