#pragma once

#include "engine/object/Ref.h"
#include "framework/characters/KvCharacterAddonSo.h"
#include "framework/characters/KvCharacterDataSo.h"
#include "framework/ui/KvUnlockButton.h"

// Buys its character, or the previewed one when it carries none. A watch-ads press asks for a rewarded
// video; only its reward counts one watched advertisement on the item (the one shown at the press),
// and the last one unlocks it. A reward arriving after the button is gone counts nothing.
class KvCharacterBuyButton : public KvUnlockButton {
public:
    static void Reflect(engine::TypeBuilder<KvCharacterBuyButton>& r);

    bool AutoSelectOnUnlock() const { return _autoSelectOnUnlock; }
    KvCharacterDataSo* CharacterToBuy() const { return _characterToBuy.get(); }

protected:
    bool UnlockWithAds() override;

private:
    void CountWatchedAd(engine::Ref<KvCharacterDataSo> subject);

    bool _autoSelectOnUnlock = false;
    engine::Ref<KvCharacterDataSo> _characterToBuy;
};

// Buys its add-on, or the previewed one when it carries none; watched advertisements as above.
class KvCharacterAddonBuyButton : public KvUnlockButton {
public:
    static void Reflect(engine::TypeBuilder<KvCharacterAddonBuyButton>& r);

    bool AutoSelectOnUnlock() const { return _autoSelectOnUnlock; }
    KvCharacterAddonSo* CharacterAddonToBuy() const { return _characterAddonToBuy.get(); }

protected:
    bool UnlockWithAds() override;

private:
    void CountWatchedAd(engine::Ref<KvCharacterAddonSo> subject);

    bool _autoSelectOnUnlock = true;
    engine::Ref<KvCharacterAddonSo> _characterAddonToBuy;
};
