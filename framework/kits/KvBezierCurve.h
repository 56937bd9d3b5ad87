#pragma once

#include <vector>

#include "core/events/IKvEventListener.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/RigidBody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/CallbackList.h"
#include "framework/kits/BezierCurveEvent.h"

// Flies its object along a curve through control points within `duration`, optionally with a simple
// drag-and-gravity offset, then hands its velocity to the rigid body and makes the collider solid.
class KvBezierCurve : public engine::Behaviour,
                      public Korvane::Tools::Events::IKvEventListener<BezierCurveEvent> {
public:
    using Callbacks = engine::CallbackList<>;

    static void Reflect(engine::TypeBuilder<KvBezierCurve>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    // A kind outside BezierCurveEventType throws std::out_of_range to the raiser.
    void OnKvEvent(BezierCurveEvent kvEventData) override;

    // Captures the points' positions now and starts a flight. Fewer than two control points, or an
    // unset point, throws std::invalid_argument: the curve needs four points.
    void SetupBezier(engine::Transform* startingPoint, engine::Transform* endingPoint,
                     const std::vector<engine::Ref<engine::Transform>>& controlPoints);
    void Stop();
    void Reset();

    engine::Vector3 Velocity() const { return _velocity; }
    float KickForce() const { return kickForce; }
    bool IsFlying() const { return _startBezier; }

    Callbacks::ListenerId AddOnCurveComplete(Callbacks::Fn fn) {
        return onCurveComplete.AddListener(std::move(fn));
    }
    void RemoveOnCurveComplete(Callbacks::ListenerId id) { onCurveComplete.RemoveListener(id); }
    Callbacks::ListenerId AddOnCurveInterrupted(Callbacks::Fn fn) {
        return onCurveInterrupted.AddListener(std::move(fn));
    }
    void RemoveOnCurveInterrupted(Callbacks::ListenerId id) { onCurveInterrupted.RemoveListener(id); }

    float kickForce = 10.0f;
    engine::Ref<engine::RigidBody> rigidBody;
    bool usePhysics = true;
    float drag = 0.1f;
    float gravity = 9.8f;
    engine::Ref<engine::Transform> startingPoint;
    engine::Ref<engine::Transform> endingPoint;
    std::vector<engine::Ref<engine::Transform>> controlPoints;
    float duration = 1.0f;
    // Declared for content; unused.
    int layer = 0;

private:
    void SetStartingPoint(engine::Transform* point) { startingPoint = point; }
    void SetEndingPoint(engine::Transform* point) { endingPoint = point; }
    void SetControlPoints(const std::vector<engine::Ref<engine::Transform>>& points) {
        controlPoints = points;
    }
    engine::Vector3 ApplyPhysicsOffset(engine::Vector3 curvePoint, float dt);
    void HandToRigidBody();
    void FinishFlight();

    engine::Vector3 _velocity;
    float _timer = 0.0f;
    std::vector<engine::Vector3> _positions;
    bool _startBezier = false;
    Callbacks onCurveComplete;
    Callbacks onCurveInterrupted;
};
