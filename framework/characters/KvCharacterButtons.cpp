/*
 * Describes four selection-window buttons to the engine's type system: each exposes its item
 * reference, the two preview buttons also expose an auto-select flag, and all are registered with
 * KvUIButton as their base.
 */
#include "framework/characters/KvCharacterButtons.h"

void KvLoadCharacterButton::Reflect(engine::TypeBuilder<KvLoadCharacterButton>& r) {
    // The quoted names are independent of the C++ members, so renaming a member leaves the
    // reflected name as it was.
    r.Field("AutoSelectIfUnlocked", &KvLoadCharacterButton::_autoSelectIfUnlocked)
        .Field("CharacterDataToLoad", &KvLoadCharacterButton::_characterDataToLoad);
}

void KvSelectCharacterButton::Reflect(engine::TypeBuilder<KvSelectCharacterButton>& r) {
    r.Field("CharacterDataToSelect", &KvSelectCharacterButton::_characterDataToSelect);
}

void KvLoadCharacterAddonButton::Reflect(engine::TypeBuilder<KvLoadCharacterAddonButton>& r) {
    r.Field("AutoSelectIfUnlocked", &KvLoadCharacterAddonButton::_autoSelectIfUnlocked)
        .Field("CharacterAddonDataToLoad", &KvLoadCharacterAddonButton::_characterAddonDataToLoad);
}

void KvSelectCharacterAddonButton::Reflect(engine::TypeBuilder<KvSelectCharacterAddonButton>& r) {
    r.Field("CharacterAddonDataToSelect", &KvSelectCharacterAddonButton::_characterAddonDataToSelect);
}

HC_REGISTER_TYPE(KvLoadCharacterButton, KvUIButton)
HC_REGISTER_TYPE(KvSelectCharacterButton, KvUIButton)
HC_REGISTER_TYPE(KvLoadCharacterAddonButton, KvUIButton)
HC_REGISTER_TYPE(KvSelectCharacterAddonButton, KvUIButton)
