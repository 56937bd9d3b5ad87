/*
 * Turns collider records into calls on the base class. Between OnEnable and OnDisable, records
 * arrive in OnKvEvent, are matched to this component's own object and then switch the collider or
 * its trigger flag.
 */
#include "framework/kits/KvColliderHandler.h"

#include <stdexcept>

#include "core/events/RegisterEvent.h"

using Korvane::Tools::Events::RegisterEvent;

void KvColliderHandler::Reflect(engine::TypeBuilder<KvColliderHandler>& r) {
    r.Field("drawGizmos", &KvColliderHandler::drawGizmos);
}

void KvColliderHandler::OnEnable() {
    RegisterEvent::KvEventStartListening<ColliderHandlerEvent>(this);
}

void KvColliderHandler::OnDisable() {
    RegisterEvent::KvEventStopListening<ColliderHandlerEvent>(this);
}

void KvColliderHandler::OnKvEvent(ColliderHandlerEvent kvEventData) {
    // Records are not delivered per object, so the id picks out the handler addressed; one without
    // an object is dropped. As this precedes the switch, an unknown kind meant for another object
    // does not throw here.
    if (!kvEventData.obj || kvEventData.obj->id() != gameObject()->id()) return;
    switch (kvEventData.eventType) {
        case ColliderHandlerEventType::EnableCollider:
            EnableCollider();
            break;
        case ColliderHandlerEventType::DisableCollider:
            DisableCollier();
            break;
        case ColliderHandlerEventType::EnableTrigger:
            SetTrigger(true);
            break;
        case ColliderHandlerEventType::DisableTrigger:
            SetTrigger(false);
            break;
        default:
            throw std::out_of_range("ColliderHandlerEvent.eventType");
    }
}

HC_REGISTER_TYPE(KvColliderHandler, KvColliderHandlerBase)
