/*
 * Describes a request to switch an object's collider or trigger state, with one static call to
 * raise it.
 */
#pragma once

#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

enum class ColliderHandlerEventType : int {
    EnableCollider = 0,
    DisableCollider = 1,
    EnableTrigger = 2,
    DisableTrigger = 3
};

// A collider switch addressed to one object.
struct ColliderHandlerEvent {
    engine::Ref<engine::SceneObject> obj;
    ColliderHandlerEventType eventType{};

    ColliderHandlerEvent() = default;
    // Only fills a new event; Trigger is what sends one.
    ColliderHandlerEvent(engine::SceneObject* obj, ColliderHandlerEventType eventType)
        : obj(obj), eventType(eventType) {}

    static void Trigger(engine::SceneObject* go, ColliderHandlerEventType eventType);

private:
    static ColliderHandlerEvent e;
};
