/*
 * Switches add-on objects on and off for the concrete handlers; the holder methods go through the
 * same null-checked helpers, so an unset holder is simply skipped.
 */
#include "framework/characters/KvCharacterAddonHandler.h"

void KvCharacterAddonHandler::Reflect(engine::StructBuilder<KvCharacterAddonHandler>& r) {
    r.Field("AddonsHolder", &KvCharacterAddonHandler::_addonsHolder);
}

void KvCharacterAddonHandler::EnableHolder() {
    EnableObject(_addonsHolder.get());
}

void KvCharacterAddonHandler::DisableHolder() {
    DisableObject(_addonsHolder.get());
}

void KvCharacterAddonHandler::EnableObject(engine::SceneObject* obj) {
    if (obj) obj->SetActive(true);
}

void KvCharacterAddonHandler::DisableObject(engine::SceneObject* obj) {
    if (obj) obj->SetActive(false);
}
