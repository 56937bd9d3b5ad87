/*
 * Builds add-on values and describes their fields to the engine's reflection under string keys.
 * KvCharacterAddon hands the shared values to the KvAddon constructor and keeps only the universal
 * flag, character and slot type itself. Its Reflect lists the inherited fields again instead of
 * calling the base version, so a field added to KvAddon has to be entered in both.
 */
#include "framework/characters/KvAddon.h"

#include <string>

#include "framework/characters/KvCharacterDataSo.h"

// Index 0 and any index past the table give an empty string instead of a lookup. With a table of
// 10 names, 1 to 9 are looked up, while 0 and 10 give the empty string.
const char* KvCharacterAddonsTypeName(KvCharacterAddonsType type) {
    const auto index = static_cast<std::size_t>(type);
    const auto& names = engine::EnumNames<KvCharacterAddonsType>::names;
    if (index >= 1 && index < names.size()) return names[index];
    return "";
}

KvAddon::KvAddon(int id, engine::Sprite* icon, int cost, int adCountToUnlock, bool isLocked, bool isSelected)
    : _id(id),
      _icon(icon),
      _cost(cost),
      _adCountToUnlock(adCountToUnlock),
      _isLocked(isLocked),
      _isSelected(isSelected) {}

void KvAddon::Reflect(engine::StructBuilder<KvAddon>& r) {
    r.Field("Id", &KvAddon::_id)
        .Field("Icon", &KvAddon::_icon)
        .Field("Cost", &KvAddon::_cost)
        .Field("AdCountToUnlock", &KvAddon::_adCountToUnlock)
        .Field("IsLocked", &KvAddon::_isLocked)
        .Field("IsSelected", &KvAddon::_isSelected);
}

KvCharacterAddon::KvCharacterAddon(int id, engine::Sprite* icon, int cost, int adCountToUnlock, bool isLocked,
                                   bool isSelected, bool universalAddon, KvCharacterDataSo* character,
                                   KvCharacterAddonsType addonType)
    : KvAddon(id, icon, cost, adCountToUnlock, isLocked, isSelected),
      _universalAddon(universalAddon),
      _character(character),
      _addonType(addonType) {}

// Sits beside the include of the full character type, which the header only forward-declares.
void KvCharacterAddon::SetCharacter(KvCharacterDataSo* character) {
    _character = character;
}

void KvCharacterAddon::Reflect(engine::StructBuilder<KvCharacterAddon>& r) {
    // Inherited members are named through KvCharacterAddon because C++ refuses a derived class a
    // pointer to a protected member named through its base.
    r.Field("Id", &KvCharacterAddon::_id)
        .Field("Icon", &KvCharacterAddon::_icon)
        .Field("Cost", &KvCharacterAddon::_cost)
        .Field("AdCountToUnlock", &KvCharacterAddon::_adCountToUnlock)
        .Field("IsLocked", &KvCharacterAddon::_isLocked)
        .Field("IsSelected", &KvCharacterAddon::_isSelected)
        .Field("UniversalAddon", &KvCharacterAddon::_universalAddon)
        .Field("Character", &KvCharacterAddon::_character)
        .Field("AddonType", &KvCharacterAddon::_addonType);
}
