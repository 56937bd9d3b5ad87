/*
 * Passes DisableCollier to each handler set in the list; null entries are skipped, an empty list
 * does nothing, and there is no call here to switch them back on.
 */
#include "framework/kits/KvDisableColliders.h"

void KvDisableColliders::Reflect(engine::TypeBuilder<KvDisableColliders>& r) {
    r.Field("colliderHandlers", &KvDisableColliders::colliderHandlers)
        .Method("DisableColliders", &KvDisableColliders::DisableColliders);
}

void KvDisableColliders::DisableColliders() {
    for (const auto& handler : colliderHandlers) {
        if (handler) handler->DisableCollier();
    }
}

HC_REGISTER_TYPE(KvDisableColliders, engine::Behaviour)
