/*
 * Holds the state of an add-on as plain values with getters and setters. KvAddon carries what any
 * buyable item needs, and KvCharacterAddon adds the slot it belongs to and the character it is
 * for. The setters store what they are given: none checks a range, and none changes a second
 * field, so clearing the lock leaves price, ad count and selection as they were.
 */
#pragma once

#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Sprite.h"
#include "framework/characters/KvCharacterAddonsType.h"

class KvCharacterDataSo;

// One buyable item as authored: price, ads still to watch, and the owned and worn flags.
class KvAddon {
public:
    // Gives a free, unlocked and unselected item with id 0 and no icon.
    KvAddon() = default;
    KvAddon(int id, engine::Sprite* icon, int cost, int adCountToUnlock, bool isLocked, bool isSelected);

    static void Reflect(engine::StructBuilder<KvAddon>& r);

    int Id() const { return _id; }
    void SetId(int id) { _id = id; }
    engine::Sprite* Icon() const { return _icon.get(); }
    void SetIcon(engine::Sprite* icon) { _icon = icon; }
    int Cost() const { return _cost; }
    void SetCost(int cost) { _cost = cost; }
    int AdCountToUnlock() const { return _adCountToUnlock; }
    void SetAdCountToUnlock(int count) { _adCountToUnlock = count; }
    bool IsLocked() const { return _isLocked; }
    void SetIsLocked(bool locked) { _isLocked = locked; }
    bool IsSelected() const { return _isSelected; }
    void SetIsSelected(bool selected) { _isSelected = selected; }

protected:
    // Protected rather than private, since KvCharacterAddon::Reflect forms pointers to these
    // members.
    int _id = 0;
    engine::Ref<engine::Sprite> _icon;
    int _cost = 0;
    int _adCountToUnlock = 0;
    bool _isLocked = false;
    bool _isSelected = false;
};

// An add-on of one character (or, universal, of several) for one slot.
class KvCharacterAddon : public KvAddon {
public:
    // On top of the base defaults this gives a non-universal hat without a character.
    KvCharacterAddon() = default;
    KvCharacterAddon(int id, engine::Sprite* icon, int cost, int adCountToUnlock, bool isLocked,
                     bool isSelected, bool universalAddon, KvCharacterDataSo* character,
                     KvCharacterAddonsType addonType);

    static void Reflect(engine::StructBuilder<KvCharacterAddon>& r);

    bool UniversalAddon() const { return _universalAddon; }
    void SetUniversalAddon(bool universal) { _universalAddon = universal; }
    KvCharacterDataSo* Character() const { return _character.get(); }
    void SetCharacter(KvCharacterDataSo* character);
    KvCharacterAddonsType AddonType() const { return _addonType; }
    void SetAddonType(KvCharacterAddonsType type) { _addonType = type; }

private:
    bool _universalAddon = false;
    // Can be null, so callers check Character() before reading through it.
    engine::Ref<KvCharacterDataSo> _character;
    KvCharacterAddonsType _addonType = KvCharacterAddonsType::Hat;
};
