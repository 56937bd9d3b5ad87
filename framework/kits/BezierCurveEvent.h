/*
 * Describes the request to start or stop a curve flight, with static senders that share one event
 * instance.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"

enum class BezierCurveEventType : int { Setup = 0, Stop = 1 };

// A curve flight request addressed to one object.
struct BezierCurveEvent {
    // KvBezierCurve ignores an event whose object is unset or is not its own.
    engine::Ref<engine::SceneObject> obj;
    BezierCurveEventType eventType{};
    // Needed for Setup alone; KvBezierCurve rejects a Setup whose start or end is unset.
    engine::Ref<engine::Transform> startingPoint;
    engine::Ref<engine::Transform> endingPoint;
    // KvBezierCurve needs at least two here, none of them unset.
    std::vector<engine::Ref<engine::Transform>> controlPoints;

    BezierCurveEvent() = default;
    // The completion callback and the flag are accepted for callers' convenience and not kept.
    BezierCurveEvent(engine::SceneObject* obj, BezierCurveEventType eventType,
                     engine::Transform* startingPoint, engine::Transform* endingPoint,
                     std::vector<engine::Ref<engine::Transform>> controlPoints,
                     std::function<void()> onComplete = nullptr, bool flag = false);

    static void Setup(engine::SceneObject* go, engine::Transform* startingPoint,
                      engine::Transform* endingPoint,
                      std::vector<engine::Ref<engine::Transform>> controlPoints);
    static void Stop(engine::SceneObject* go);

private:
    static BezierCurveEvent e;
};
