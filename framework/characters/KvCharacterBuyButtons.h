#pragma once

#include "engine/object/Ref.h"
#include "framework/characters/KvCharacterAddonSo.h"
#include "framework/characters/KvCharacterDataSo.h"
#include "framework/ui/KvUnlockButton.h"

// Buys its character, or the previewed one when it carries none. Each watch-ads press counts one
// watched advertisement on the item; no advertisement is requested here.
class KvCharacterBuyButton : public KvUnlockButton {
public:
    static void Reflect(engine::TypeBuilder<KvCharacterBuyButton>& r);

    bool AutoSelectOnUnlock() const { return _autoSelectOnUnlock; }
    KvCharacterDataSo* CharacterToBuy() const { return _characterToBuy.get(); }

protected:
    bool UnlockWithAds() override;

private:
    bool _autoSelectOnUnlock = false;
    engine::Ref<KvCharacterDataSo> _characterToBuy;
};

// Buys its add-on, or the previewed one when it carries none.
class KvCharacterAddonBuyButton : public KvUnlockButton {
public:
    static void Reflect(engine::TypeBuilder<KvCharacterAddonBuyButton>& r);

    bool AutoSelectOnUnlock() const { return _autoSelectOnUnlock; }
    KvCharacterAddonSo* CharacterAddonToBuy() const { return _characterAddonToBuy.get(); }

protected:
    bool UnlockWithAds() override;

private:
    bool _autoSelectOnUnlock = true;
    engine::Ref<KvCharacterAddonSo> _characterAddonToBuy;
};
