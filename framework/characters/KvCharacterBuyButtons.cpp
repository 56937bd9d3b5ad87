#include "framework/characters/KvCharacterBuyButtons.h"

#include "framework/characters/KvCharacterManager.h"
#include "framework/characters/KvCharacterManagerEvent.h"

void KvCharacterBuyButton::Reflect(engine::TypeBuilder<KvCharacterBuyButton>& r) {
    r.Field("AutoSelectOnUnlock", &KvCharacterBuyButton::_autoSelectOnUnlock)
        .Field("CharacterToBuy", &KvCharacterBuyButton::_characterToBuy);
}

bool KvCharacterBuyButton::UnlockWithAds() {
    SetAdCount(AdCount() - 1);
    KvCharacterDataSo* subject = _characterToBuy.get();
    if (!subject) {
        KvCharacterManager* manager = KvCharacterManager::Instance();
        subject = manager ? manager->LoadedCharacterData() : nullptr;
    }
    if (subject) subject->SetAdCountToUnlock(AdCount());
    KvCharacterManagerEvent::SyncData();
    return AdCount() <= 0;
}

void KvCharacterAddonBuyButton::Reflect(engine::TypeBuilder<KvCharacterAddonBuyButton>& r) {
    r.Field("AutoSelectOnUnlock", &KvCharacterAddonBuyButton::_autoSelectOnUnlock)
        .Field("CharacterAddonToBuy", &KvCharacterAddonBuyButton::_characterAddonToBuy);
}

bool KvCharacterAddonBuyButton::UnlockWithAds() {
    SetAdCount(AdCount() - 1);
    KvCharacterAddonSo* subject = _characterAddonToBuy.get();
    if (!subject) {
        KvCharacterManager* manager = KvCharacterManager::Instance();
        subject = manager ? manager->LoadedCharacterAddon() : nullptr;
    }
    if (subject) subject->SetAdCountToUnlock(AdCount());
    KvCharacterManagerEvent::SyncData();
    return AdCount() <= 0;
}

HC_REGISTER_TYPE(KvCharacterBuyButton, KvUnlockButton)
HC_REGISTER_TYPE(KvCharacterAddonBuyButton, KvUnlockButton)
