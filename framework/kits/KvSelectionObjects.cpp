/*
 * Switches a list of scene objects on or off together, skipping unset entries; the list is
 * reflected by name.
 */
#include "framework/kits/KvSelectionObjects.h"

void KvSelectionObjects::Reflect(engine::TypeBuilder<KvSelectionObjects>& r) {
    r.Field("selectionObjects", &KvSelectionObjects::selectionObjects);
}

void KvSelectionObjects::SetAllActive(bool active) {
    for (const auto& obj : selectionObjects) {
        if (obj) obj->SetActive(active);
    }
}

HC_REGISTER_TYPE(KvSelectionObjects, KvSelectionBase)
