/*
 * Wraps one KvCharacterAddon in an engine asset and forwards to it. The asset keeps no copies of
 * the values, so a change made through a setter is seen at once by whoever holds the same asset.
 * Id, cost and replacing the whole value are left to derived classes, while flags, icon, type and
 * character can be changed from outside.
 */
#pragma once

#include "engine/object/Asset.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/characters/KvAddon.h"

// Authored asset of one add-on. Its flags are changed in memory for the run; one asset listed by
// several characters shares them.
class KvCharacterAddonSo : public engine::Asset {
public:
    KvCharacterAddonSo();

    static void Reflect(engine::TypeBuilder<KvCharacterAddonSo>& r);

    // Refers to the live value, so later setter calls show through it.
    const KvCharacterAddon& CharacterAddon() const { return _characterAddon; }

    int Id() const { return _characterAddon.Id(); }
    engine::Sprite* Icon() const { return _characterAddon.Icon(); }
    void SetIcon(engine::Sprite* icon) { _characterAddon.SetIcon(icon); }
    int Cost() const { return _characterAddon.Cost(); }
    int AdCountToUnlock() const { return _characterAddon.AdCountToUnlock(); }
    void SetAdCountToUnlock(int count) { _characterAddon.SetAdCountToUnlock(count); }
    bool IsSelected() const { return _characterAddon.IsSelected(); }
    void SetIsSelected(bool selected) { _characterAddon.SetIsSelected(selected); }
    bool IsLocked() const { return _characterAddon.IsLocked(); }
    void SetIsLocked(bool locked) { _characterAddon.SetIsLocked(locked); }
    KvCharacterAddonsType AddonType() const { return _characterAddon.AddonType(); }
    void SetAddonType(KvCharacterAddonsType type) { _characterAddon.SetAddonType(type); }
    bool IsUniversal() const { return _characterAddon.UniversalAddon(); }
    void SetIsUniversal(bool universal) { _characterAddon.SetUniversalAddon(universal); }
    KvCharacterDataSo* Character() const { return _characterAddon.Character(); }
    void SetCharacter(KvCharacterDataSo* character) { _characterAddon.SetCharacter(character); }

protected:
    // Overwrites the whole value, so lock, selection and character are replaced along with the
    // rest.
    void SetCharacterAddon(KvCharacterAddon addon) { _characterAddon = std::move(addon); }
    void SetId(int id) { _characterAddon.SetId(id); }
    void SetCost(int cost) { _characterAddon.SetCost(cost); }

private:
    // Owned by value and reflected as a single nested field.
    KvCharacterAddon _characterAddon;
};
