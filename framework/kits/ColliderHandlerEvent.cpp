/*
 * Raises a collider request by overwriting both fields of one shared event, so no earlier value
 * carries over.
 */
#include "framework/kits/ColliderHandlerEvent.h"

#include "core/events/KvEventManager.h"

using Korvane::Tools::Events::KvEventManager;

ColliderHandlerEvent ColliderHandlerEvent::e;

void ColliderHandlerEvent::Trigger(engine::SceneObject* go, ColliderHandlerEventType eventType) {
    e.obj = go;
    e.eventType = eventType;
    KvEventManager::TriggerEvent(e);
}
