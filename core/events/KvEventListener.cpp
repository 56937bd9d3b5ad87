/*
 * Links game events on the bus to callbacks wired in content. While enabled, the component
 * receives every KvGameEvent the bus delivers to it, whatever its name, and OnKvEvent drops those
 * that are not its own before invoking the callbacks.
 */
#include "core/events/KvEventListener.h"

#include "core/events/RegisterEvent.h"

namespace Korvane::Tools::Events {

void KvEventListener::Reflect(engine::TypeBuilder<KvEventListener>& r) {
    r.Field("eventName", &KvEventListener::eventName).Field("onKvGameEvent", &KvEventListener::onKvGameEvent);
}

void KvEventListener::OnEnable() {
    RegisterEvent::KvEventStartListening<KvGameEvent>(this);
}

void KvEventListener::OnDisable() {
    RegisterEvent::KvEventStopListening<KvGameEvent>(this);
}

// Names match exactly, case included.
void KvEventListener::OnKvEvent(KvGameEvent kvEventData) {
    if (kvEventData.EventName() != eventName) return;
    onKvGameEvent.Invoke();
}

}  // namespace Korvane::Tools::Events

HC_REGISTER_TYPE(Korvane::Tools::Events::KvEventListener, engine::Behaviour)
