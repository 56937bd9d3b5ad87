/*
 * Defines the add-on asset, which starts as a locked, unselected, universal hat costing 20, with
 * one ad.
 */
#include "framework/characters/KvCharacterAddonSo.h"

KvCharacterAddonSo::KvCharacterAddonSo()
    : _characterAddon(1, nullptr, 20, 1, true, false, true, nullptr, KvCharacterAddonsType::Hat) {}

void KvCharacterAddonSo::Reflect(engine::TypeBuilder<KvCharacterAddonSo>& r) {
    r.Field("CharacterAddon", &KvCharacterAddonSo::_characterAddon);
}

HC_REGISTER_TYPE(KvCharacterAddonSo, engine::Asset)
