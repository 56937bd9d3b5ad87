/*
 * Gives the hair and torso assets' own fields their reflected names and registers the typed add-on
 * assets.
 */
#include "framework/characters/KvCharacterTypedAddonSo.h"

void KvCharacterHairAddonSo::Reflect(engine::TypeBuilder<KvCharacterHairAddonSo>& r) {
    r.Field("FullHairMesh", &KvCharacterHairAddonSo::_fullHairMesh)
        .Field("HalfHairMesh", &KvCharacterHairAddonSo::_halfHairMesh);
}

void KvCharacterTorsoAddonSo::Reflect(engine::TypeBuilder<KvCharacterTorsoAddonSo>& r) {
    // The reflected names are separate strings, so renaming a member here does not change the name
    // its value is bound to.
    r.Field("IsFullTorso", &KvCharacterTorsoAddonSo::_isFullTorso)
        .Field("AddonsToDisableOnFullTorso", &KvCharacterTorsoAddonSo::_addonsToDisableOnFullTorso)
        .Field("AddonsToEnableOnNoFullTorso", &KvCharacterTorsoAddonSo::_addonsToEnableOnNoFullTorso);
}

// The base named is KvCharacterAddonSo, skipping the KvCharacterTypedAddonSo template that sits
// between it and these classes in C++.
HC_REGISTER_TYPE(KvCharacterBackPackAddonSo, KvCharacterAddonSo)
HC_REGISTER_TYPE(KvCharacterEyeBrowsAddonSo, KvCharacterAddonSo)
HC_REGISTER_TYPE(KvCharacterGlassesAddonSo, KvCharacterAddonSo)
HC_REGISTER_TYPE(KvCharacterGlovesAddonSo, KvCharacterAddonSo)
HC_REGISTER_TYPE(KvCharacterHairAddonSo, KvCharacterAddonSo)
HC_REGISTER_TYPE(KvCharacterHatsAddonSo, KvCharacterAddonSo)
HC_REGISTER_TYPE(KvCharacterLegsAddonSo, KvCharacterAddonSo)
HC_REGISTER_TYPE(KvCharacterShoesAddonSo, KvCharacterAddonSo)
HC_REGISTER_TYPE(KvCharacterTorsoAddonSo, KvCharacterAddonSo)
