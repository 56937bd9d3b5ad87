/*
 * Raises curve flight requests by filling one shared event and handing it to the event manager.
 */
#include "framework/kits/BezierCurveEvent.h"

#include <utility>

#include "core/events/KvEventManager.h"

using Korvane::Tools::Events::KvEventManager;

BezierCurveEvent BezierCurveEvent::e;

// Builds a separate event and does not raise it; Setup and Stop work on `e` instead.
BezierCurveEvent::BezierCurveEvent(engine::SceneObject* obj, BezierCurveEventType eventType,
                                   engine::Transform* startingPoint, engine::Transform* endingPoint,
                                   std::vector<engine::Ref<engine::Transform>> controlPoints,
                                   std::function<void()> /*onComplete*/, bool /*flag*/)
    : obj(obj),
      eventType(eventType),
      startingPoint(startingPoint),
      endingPoint(endingPoint),
      controlPoints(std::move(controlPoints)) {}

// Overwrites every field, so nothing from an earlier request remains.
void BezierCurveEvent::Setup(engine::SceneObject* go, engine::Transform* startingPoint,
                             engine::Transform* endingPoint,
                             std::vector<engine::Ref<engine::Transform>> controlPoints) {
    e.obj = go;
    e.eventType = BezierCurveEventType::Setup;
    e.startingPoint = startingPoint;
    e.endingPoint = endingPoint;
    e.controlPoints = std::move(controlPoints);
    KvEventManager::TriggerEvent(e);
}

// Leaves the points of the last Setup in the event, so for a Stop a listener should read only
// `obj` and the kind.
void BezierCurveEvent::Stop(engine::SceneObject* go) {
    e.obj = go;
    e.eventType = BezierCurveEventType::Stop;
    KvEventManager::TriggerEvent(e);
}
