/*
 * Wraps one character record as an engine asset and adds add-on queries on top of it. The small
 * accessors forward to the record, so it remains the single place where the values live. Changing
 * a flag here neither stores it nor touches other characters; the character manager does both.
 */
#pragma once

#include <vector>

#include "engine/object/Asset.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/characters/KvCharacterAddonSo.h"
#include "framework/characters/KvCharacterData.h"

// Authored asset of one character; the manager changes its flags and its add-ons' flags in memory.
class KvCharacterDataSo : public engine::Asset {
public:
    KvCharacterDataSo();

    static void Reflect(engine::TypeBuilder<KvCharacterDataSo>& r);

    const KvCharacterData& CharacterData() const { return _characterData; }

    bool IsSelected() const { return _characterData.IsSelected(); }
    void SetIsSelected(bool selected) { _characterData.SetIsSelected(selected); }
    bool IsLocked() const { return _characterData.IsLocked(); }
    void SetIsLocked(bool locked) { _characterData.SetIsLocked(locked); }
    int Id() const { return _characterData.Id(); }
    void SetId(int id) { _characterData.SetId(id); }
    int Cost() const { return _characterData.Cost(); }
    void SetCost(int cost) { _characterData.SetCost(cost); }
    int AdCountToUnlock() const { return _characterData.AdCountToUnlock(); }
    void SetAdCountToUnlock(int count) { _characterData.SetAdCountToUnlock(count); }
    engine::Sprite* Icon() const { return _characterData.Icon(); }
    engine::Template* CharacterTemplate() const { return _characterData.CharacterTemplate(); }

    // Sets only this character's flag; clearing the others is left to the manager.
    void SelectCharacter() { SetIsSelected(true); }
    void UnlockCharacter() { SetIsLocked(false); }
    // Tests for this exact object, whereas the overload below is satisfied by any live add-on of
    // the type.
    bool Contains(const KvCharacterAddonSo* data) const;
    bool Contains(KvCharacterAddonsType addonType) const;
    // The raw list may contain empty references, so callers must check each entry, unlike with the
    // overload that filters by type.
    const std::vector<engine::Ref<KvCharacterAddonSo>>& GetCharacterAddons() const;
    // The live entries of that type, in list order.
    std::vector<KvCharacterAddonSo*> GetCharacterAddons(KvCharacterAddonsType addonType) const;
    // Null when no add-on of the type is worn.
    KvCharacterAddonSo* GetSelectedAddon(KvCharacterAddonsType addonType) const;
    bool IsSelectedAddon(const KvCharacterAddonSo* data) const;
    bool IsLockedAddon(const KvCharacterAddonSo* data) const;
    // Wears `addonToSelect` and takes off every other add-on of its type with another id.
    void SelectAddon(KvCharacterAddonSo* addonToSelect);
    void UnlockAddon(const KvCharacterAddonSo* data);
    // Replaces the whole record, including flags and the add-on list.
    void SetData(KvCharacterData data) { _characterData = std::move(data); }
    void RevertDataInEditor() {}
    void SaveRevertableData() {}

private:
    KvCharacterData _characterData;
};
