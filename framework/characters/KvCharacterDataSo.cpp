/*
 * Answers questions about one character's add-ons and changes their flags. Lookups by object go
 * through the record's identity search, while lookups by type walk the list and skip empty
 * entries. The flags live on the add-on assets themselves, so an add-on listed by several
 * characters shows the same state in all of them.
 */
#include "framework/characters/KvCharacterDataSo.h"

// A new asset starts with id 1, cost 20 and one advertisement to watch, locked and not selected.
KvCharacterDataSo::KvCharacterDataSo() : _characterData(1, nullptr, 20, 1, true, false, nullptr, {}) {}

void KvCharacterDataSo::Reflect(engine::TypeBuilder<KvCharacterDataSo>& r) {
    r.Field("CharacterData", &KvCharacterDataSo::_characterData);
}

bool KvCharacterDataSo::Contains(const KvCharacterAddonSo* data) const {
    return data && _characterData.GetCharacterAddonData(data) != nullptr;
}

bool KvCharacterDataSo::Contains(KvCharacterAddonsType addonType) const {
    for (const engine::Ref<KvCharacterAddonSo>& addon : _characterData.CharacterAddons()) {
        if (addon && addon->AddonType() == addonType) return true;
    }
    return false;
}

const std::vector<engine::Ref<KvCharacterAddonSo>>& KvCharacterDataSo::GetCharacterAddons() const {
    return _characterData.CharacterAddons();
}

std::vector<KvCharacterAddonSo*> KvCharacterDataSo::GetCharacterAddons(
    KvCharacterAddonsType addonType) const {
    std::vector<KvCharacterAddonSo*> addons;
    for (const engine::Ref<KvCharacterAddonSo>& addon : _characterData.CharacterAddons()) {
        if (addon && addon->AddonType() == addonType) addons.push_back(addon.get());
    }
    return addons;
}

KvCharacterAddonSo* KvCharacterDataSo::GetSelectedAddon(KvCharacterAddonsType addonType) const {
    for (KvCharacterAddonSo* addon : GetCharacterAddons(addonType)) {
        // If several add-ons of the type are flagged, the first in list order wins.
        if (addon->IsSelected()) return addon;
    }
    return nullptr;
}

bool KvCharacterDataSo::IsSelectedAddon(const KvCharacterAddonSo* data) const {
    return Contains(data) && data->IsSelected();
}

bool KvCharacterDataSo::IsLockedAddon(const KvCharacterAddonSo* data) const {
    // An add-on that is null or not in this character's list counts as locked; the membership test
    // runs first, so null is not dereferenced.
    return !Contains(data) || data->IsLocked();
}

void KvCharacterDataSo::SelectAddon(KvCharacterAddonSo* addonToSelect) {
    if (!addonToSelect) return;
    for (KvCharacterAddonSo* addon : GetCharacterAddons(addonToSelect->AddonType())) {
        // With ids 1, 2 and 3 of one type, selecting 2 clears 1 and 3. Add-ons of other types keep
        // their flags.
        if (addon->Id() != addonToSelect->Id()) addon->SetIsSelected(false);
    }
    addonToSelect->SetIsSelected(true);
}

void KvCharacterDataSo::UnlockAddon(const KvCharacterAddonSo* data) {
    if (KvCharacterAddonSo* addon = _characterData.GetCharacterAddonData(data)) addon->SetIsLocked(false);
}

HC_REGISTER_TYPE(KvCharacterDataSo, engine::Asset)
