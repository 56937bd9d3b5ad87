/*
 * Exposes Execute by name next to the eventName field, so content can bind to it; each call raises
 * a game event with the name held at that moment.
 */
#include "core/events/ExecuteEvent.h"

#include "core/events/KvGameEvent.h"

namespace Korvane::Demo::Events::Scripts {

void ExecuteEvent::Reflect(engine::TypeBuilder<ExecuteEvent>& r) {
    r.Field("eventName", &ExecuteEvent::eventName).Method("Execute", &ExecuteEvent::Execute);
}

void ExecuteEvent::Execute() {
    Korvane::Tools::Events::KvGameEvent::Trigger(eventName);
}

}  // namespace Korvane::Demo::Events::Scripts

HC_REGISTER_TYPE(Korvane::Demo::Events::Scripts::ExecuteEvent, engine::Behaviour)
