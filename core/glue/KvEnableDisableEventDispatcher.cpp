/*
 * Forwards the component's enable and disable hooks to two callback lists, which Reflect publishes
 * by name so that they can be wired as data.
 */
#include "core/glue/KvEnableDisableEventDispatcher.h"

void KvEnableDisableEventDispatcher::Reflect(engine::TypeBuilder<KvEnableDisableEventDispatcher>& r) {
    r.Field("onEnable", &KvEnableDisableEventDispatcher::onEnable)
        .Field("onDisable", &KvEnableDisableEventDispatcher::onDisable);
}

void KvEnableDisableEventDispatcher::OnEnable() {
    onEnable.Invoke();
}

void KvEnableDisableEventDispatcher::OnDisable() {
    onDisable.Invoke();
}

HC_REGISTER_TYPE(KvEnableDisableEventDispatcher, engine::Component)
