/*
 * Flies an object along a Bezier curve and then gives it over to physics. A Setup event leads to
 * SetupBezier, which stores the positions and launch velocity; OnUpdate then moves the object
 * until `duration` is used up and FinishFlight closes the flight. Stop ends it early through the
 * same hand-over to the rigid body, with the velocity reversed. Both paths use `_velocity` before
 * Reset clears it, and that order must stay.
 */
#include "framework/kits/KvBezierCurve.h"

#include <span>
#include <stdexcept>

#include "core/events/RegisterEvent.h"
#include "core/utilities/KvUtilities.h"
#include "engine/time/Time.h"
#include "framework/kits/ColliderHandlerEvent.h"
#include "framework/kits/KvColliderHandler.h"

using engine::Vector3;
using Korvane::Tools::Events::RegisterEvent;

void KvBezierCurve::Reflect(engine::TypeBuilder<KvBezierCurve>& r) {
    r.Field("kickForce", &KvBezierCurve::kickForce)
        .Field("rigidBody", &KvBezierCurve::rigidBody)
        .Field("usePhysics", &KvBezierCurve::usePhysics)
        .Field("drag", &KvBezierCurve::drag)
        .Field("gravity", &KvBezierCurve::gravity)
        .Field("startingPoint", &KvBezierCurve::startingPoint)
        .Field("endingPoint", &KvBezierCurve::endingPoint)
        .Field("controlPoints", &KvBezierCurve::controlPoints)
        .Field("duration", &KvBezierCurve::duration)
        .Field("layer", &KvBezierCurve::layer)
        .Method("Stop", &KvBezierCurve::Stop)
        .Method("Reset", &KvBezierCurve::Reset);
}

void KvBezierCurve::OnEnable() {
    RegisterEvent::KvEventStartListening<BezierCurveEvent>(this);
}

void KvBezierCurve::OnDisable() {
    RegisterEvent::KvEventStopListening<BezierCurveEvent>(this);
}

void KvBezierCurve::OnKvEvent(BezierCurveEvent kvEventData) {
    // Other curves may be listening for the same event, so only the one on the addressed object
    // may act.
    if (!kvEventData.obj || kvEventData.obj->id() != gameObject()->id()) return;
    switch (kvEventData.eventType) {
        case BezierCurveEventType::Setup:
            SetupBezier(kvEventData.startingPoint.get(), kvEventData.endingPoint.get(),
                        kvEventData.controlPoints);
            break;
        case BezierCurveEventType::Stop:
            Stop();
            // Sent only for a Stop event; calling Stop directly does not raise it.
            ColliderHandlerEvent::Trigger(gameObject(), ColliderHandlerEventType::DisableTrigger);
            break;
        default:
            throw std::out_of_range("BezierCurveEvent.eventType");
    }
}

void KvBezierCurve::SetupBezier(engine::Transform* start, engine::Transform* end,
                                const std::vector<engine::Ref<engine::Transform>>& controls) {
    // All checks come before the first assignment, so a rejected request leaves the current flight
    // untouched.
    if (!start || !end || controls.size() < 2) {
        throw std::invalid_argument("a curve needs a start, an end and at least two control points");
    }
    for (const auto& control : controls) {
        if (!control) throw std::invalid_argument("a curve's control point is unset");
    }
    SetStartingPoint(start);
    SetEndingPoint(end);
    SetControlPoints(controls);

    _positions.clear();
    _positions.reserve(controls.size() + 2);
    _positions.push_back(start->position());
    for (const auto& control : controls) _positions.push_back(control->position());
    _positions.push_back(end->position());

    Vector3 direction = _positions[1] - _positions[0];
    // If the first two points coincide there is no direction to normalize, so the launch velocity
    // is zero.
    direction = direction.magnitude() > 0.00001f ? direction.normalized() : Vector3::zero();
    _velocity = direction * kickForce;
    _startBezier = true;
}

void KvBezierCurve::OnUpdate() {
    if (!_startBezier) return;
    // A duration of 0 goes straight to FinishFlight, so the division below never sees 0.
    if (_timer < duration) {
        const float dt = engine::Time::deltaTime();
        _timer += dt;
        Vector3 point =
            KvUtilities::CalculateBezierPoint(std::span<const Vector3>(_positions), _timer / duration);
        if (usePhysics) point = ApplyPhysicsOffset(point, dt);
        transform()->SetPosition(point);
        return;
    }
    FinishFlight();
}

// The offset is one step of velocity, not a running sum. With velocity y = 10, drag 0.1, gravity
// 9.8 and dt 0.02, y becomes 10 - 10.8 * 0.02 = 9.784 and the point is raised by about 0.196.
Vector3 KvBezierCurve::ApplyPhysicsOffset(Vector3 curvePoint, float dt) {
    _velocity.x += (-drag * _velocity.x) * dt;
    _velocity.y += (-drag * _velocity.y - gravity) * dt;
    _velocity.z += (-drag * _velocity.z) * dt;
    return curvePoint + _velocity * dt;
}

void KvBezierCurve::FinishFlight() {
    // The flown object is expected to carry a collider handler; without one the collider stays as is.
    if (auto* handler = GetComponent<KvColliderHandler>()) {
        handler->EnableCollider();
        handler->SetTrigger(false);
    }
    HandToRigidBody();
    // Reset comes before the callbacks so that a listener can start the next flight without having
    // it cleared.
    Reset();
    onCurveComplete.Invoke();
}

void KvBezierCurve::HandToRigidBody() {
    if (!rigidBody) return;
    rigidBody->SetIsKinematic(false);
    rigidBody->SetCollisionDetectionMode(engine::CollisionDetectionMode::Discrete);
    rigidBody->SetVelocity(_velocity);
    rigidBody->SetUseGravity(true);
}

void KvBezierCurve::Stop() {
    // Listeners run first and still see IsFlying() and the velocity as they were in flight.
    onCurveInterrupted.Invoke();
    _velocity = -_velocity;
    HandToRigidBody();
    Reset();
}

void KvBezierCurve::Reset() {
    _startBezier = false;
    _timer = 0.0f;
    _velocity = Vector3::zero();
}

HC_REGISTER_TYPE(KvBezierCurve, engine::Behaviour)
