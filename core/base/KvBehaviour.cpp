/*
 * Registers the component base under engine::Behaviour and exposes its two switches as named
 * fields.
 */
#include "core/base/KvBehaviour.h"

void KvBehaviour::Reflect(engine::TypeBuilder<KvBehaviour>& r) {
    r.Field("enableLogs", &KvBehaviour::enableLogs);
    r.Field("enableGizmos", &KvBehaviour::enableGizmos);
}

HC_REGISTER_TYPE(KvBehaviour, engine::Behaviour)
