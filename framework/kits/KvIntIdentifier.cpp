/*
 * Exposes the int id as a property whose writes go through SetId.
 */
#include "framework/kits/KvIdentifier.h"

void KvIntIdentifier::Reflect(engine::TypeBuilder<KvIntIdentifier>& r) {
    r.Property("Id", &KvIntIdentifier::Id, &KvIntIdentifier::SetId);
}

HC_REGISTER_TYPE(KvIntIdentifier, engine::Behaviour)
