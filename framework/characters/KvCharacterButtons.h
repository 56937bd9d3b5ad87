/*
 * Defines four buttons that hold data but take no action themselves. When one is pressed, the
 * character manager recognises it by dynamic cast, reads its item and flag, and raises the
 * matching load or select request. An empty item reference is a valid state, and its meaning
 * depends on the kind of button.
 */
#pragma once

#include "engine/object/Ref.h"
#include "framework/characters/KvCharacterAddonSo.h"
#include "framework/characters/KvCharacterDataSo.h"
#include "framework/ui/KvUIButton.h"

// The selection window's buttons carry the item they act on; the character manager turns their
// clicks into requests.

// Previews a character.
class KvLoadCharacterButton final : public KvUIButton {
public:
    static void Reflect(engine::TypeBuilder<KvLoadCharacterButton>& r);

    bool AutoSelectIfUnlocked() const { return _autoSelectIfUnlocked; }
    KvCharacterDataSo* CharacterDataToLoad() const { return _characterDataToLoad.get(); }
    void SetCharacterDataToLoad(KvCharacterDataSo* characterDataToLoad) {
        _characterDataToLoad = characterDataToLoad;
    }

private:
    // With the default, a press only previews the character; when true, an unlocked character is
    // also selected.
    bool _autoSelectIfUnlocked = false;
    // When empty, the manager previews the currently selected character instead.
    engine::Ref<KvCharacterDataSo> _characterDataToLoad;
};

// Selects its character, or the previewed one when it carries none.
class KvSelectCharacterButton final : public KvUIButton {
public:
    static void Reflect(engine::TypeBuilder<KvSelectCharacterButton>& r);

    KvCharacterDataSo* CharacterDataToSelect() const { return _characterDataToSelect.get(); }

private:
    void SetCharacterDataToSelect(KvCharacterDataSo* characterDataToSelect) {
        _characterDataToSelect = characterDataToSelect;
    }

    engine::Ref<KvCharacterDataSo> _characterDataToSelect;
};

// Previews an add-on.
class KvLoadCharacterAddonButton : public KvUIButton {
public:
    static void Reflect(engine::TypeBuilder<KvLoadCharacterAddonButton>& r);

    bool AutoSelectIfUnlocked() const { return _autoSelectIfUnlocked; }
    void SetAutoSelectIfUnlocked(bool value) { _autoSelectIfUnlocked = value; }
    KvCharacterAddonSo* CharacterAddonDataToLoad() const { return _characterAddonDataToLoad.get(); }
    void SetCharacterDataToLoad(KvCharacterAddonSo* characterAddonDataToLoad) {
        _characterAddonDataToLoad = characterAddonDataToLoad;
    }

private:
    // Unlike the character button, the default here is true, so pressing an unlocked add-on
    // previews it and puts it on in one step.
    bool _autoSelectIfUnlocked = true;
    // When empty, the press has no effect, because the manager ignores a load request without an
    // add-on.
    engine::Ref<KvCharacterAddonSo> _characterAddonDataToLoad;
};

// Wears its add-on, or the previewed one when it carries none.
class KvSelectCharacterAddonButton : public KvUIButton {
public:
    static void Reflect(engine::TypeBuilder<KvSelectCharacterAddonButton>& r);

    KvCharacterAddonSo* CharacterAddonDataToSelect() const { return _characterAddonDataToSelect.get(); }

protected:
    virtual void SetCharacterDataToSelect(KvCharacterAddonSo* characterAddonDataToSelect) {
        _characterAddonDataToSelect = characterAddonDataToSelect;
    }

private:
    engine::Ref<KvCharacterAddonSo> _characterAddonDataToSelect;
};
