/*
 * Implements the plain record held by a character asset: a constructor that fills all fields,
 * their reflection under fixed names, and a lookup that finds an add-on in the list by object
 * identity.
 */
#include "framework/characters/KvCharacterData.h"

#include "framework/characters/KvCharacterAddonSo.h"

// The add-on list arrives by value and is moved into place, so the record owns its own vector
// while the entries still refer to the same assets.
KvCharacterData::KvCharacterData(int id, engine::Sprite* icon, int cost, int adCountToUnlock, bool isLocked,
                                 bool isSelected, engine::Template* characterTemplate,
                                 std::vector<engine::Ref<KvCharacterAddonSo>> characterAddons)
    : _id(id),
      _icon(icon),
      _cost(cost),
      _adCountToUnlock(adCountToUnlock),
      _isLocked(isLocked),
      _isSelected(isSelected),
      _characterTemplate(characterTemplate),
      _characterAddons(std::move(characterAddons)) {}

void KvCharacterData::Reflect(engine::StructBuilder<KvCharacterData>& r) {
    r.Field("Id", &KvCharacterData::_id)
        .Field("Icon", &KvCharacterData::_icon)
        .Field("Cost", &KvCharacterData::_cost)
        .Field("AdCountToUnlock", &KvCharacterData::_adCountToUnlock)
        .Field("IsLocked", &KvCharacterData::_isLocked)
        .Field("IsSelected", &KvCharacterData::_isSelected)
        .Field("CharacterTemplate", &KvCharacterData::_characterTemplate)
        .Field("CharacterAddons", &KvCharacterData::_characterAddons);
}

KvCharacterAddonSo* KvCharacterData::GetCharacterAddonData(const KvCharacterAddonSo* data) const {
    for (const engine::Ref<KvCharacterAddonSo>& addon : _characterAddons) {
        // Pointers are compared, not ids, so a different add-on object with the same id is not
        // found. Empty entries are skipped first, so a null argument yields null.
        if (addon && addon.get() == data) return addon.get();
    }
    return nullptr;
}
