/*
 * Publishes one callback list and the method that runs it under their reflected names.
 */
#include "core/glue/KvEventTrigger.h"

void KvEventTrigger::Reflect(engine::TypeBuilder<KvEventTrigger>& r) {
    r.Field("onEventTrigger", &KvEventTrigger::onEventTrigger);
    r.Method("Trigger", &KvEventTrigger::Trigger);
}

void KvEventTrigger::Trigger() {
    onEventTrigger.Invoke();
}

HC_REGISTER_TYPE(KvEventTrigger, engine::Component)
