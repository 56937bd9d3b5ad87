#include "core/glue/KvMassEventTrigger.h"

void KvMassEventTrigger::Reflect(engine::TypeBuilder<KvMassEventTrigger>& r) {
    r.Field("triggers", &KvMassEventTrigger::triggers);
    r.Method("Trigger", &KvMassEventTrigger::Trigger);
}

// An empty or destroyed slot is skipped rather than ending the run.
void KvMassEventTrigger::Trigger() {
    for (const engine::Ref<KvEventTrigger>& trigger : triggers) {
        if (trigger) trigger->Trigger();
    }
}

HC_REGISTER_TYPE(KvMassEventTrigger, engine::Component)
