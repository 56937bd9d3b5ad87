/*
 * Turns pointer input into click and swipe events, and listens to the same event type for
 * commands. A press picks an object and stores the start position. While the button is held,
 * OnUpdate measures the drag from there and sends at most one swipe per press; a release without a
 * swipe sends a click if an object is selected. The static event functions fill one shared event
 * object, so fields a call does not set keep their earlier values, and listeners must check Event
 * before reading the rest.
 */
#include "framework/kits/KvSwipeAndClickController.h"

#include <cmath>

#include "core/events/KvEventManager.h"
#include "core/events/RegisterEvent.h"
#include "framework/kits/KvPointerRay.h"

using Korvane::Tools::Events::KvEventManager;
using Korvane::Tools::Events::RegisterEvent;

namespace {
// 180 / pi: atan2 returns radians, while the limits in Classify are in degrees.
constexpr float kRadToDeg = 57.29578f;
}

KvSwipeAndClickControllerEvent KvSwipeAndClickControllerEvent::_e;

void KvSwipeAndClickControllerEvent::EnableClickToHold(bool state) {
    _e.Event = KvSwipeAndClickControllerEvents::EnableDisable;
    _e.Enable = state;
    KvEventManager::TriggerEvent(_e);
}

void KvSwipeAndClickControllerEvent::ChangeTag(std::string tag) {
    _e.Event = KvSwipeAndClickControllerEvents::ChangeTag;
    _e.Tag = std::move(tag);
    KvEventManager::TriggerEvent(_e);
}

void KvSwipeAndClickControllerEvent::Swipe(::SwipeType swipeType, engine::SceneObject* go,
                                           engine::Vector3 worldPos) {
    _e.Event = KvSwipeAndClickControllerEvents::Swipe;
    _e.SwipeType = swipeType;
    _e.SelectedSceneObject = go;
    _e.WorldPosition = worldPos;
    KvEventManager::TriggerEvent(_e);
}

void KvSwipeAndClickControllerEvent::Click(engine::SceneObject* go, engine::Vector3 worldPos) {
    _e.Event = KvSwipeAndClickControllerEvents::Click;
    _e.SelectedSceneObject = go;
    _e.WorldPosition = worldPos;
    KvEventManager::TriggerEvent(_e);
}

void KvSwipeAndClickController::Reflect(engine::TypeBuilder<KvSwipeAndClickController>& r) {
    r.Field("isEnabled", &KvSwipeAndClickController::isEnabled)
        .Field("layersToHit", &KvSwipeAndClickController::layersToHit)
        .Field("tagFilter", &KvSwipeAndClickController::tagFilter)
        .Field("tagToFilter", &KvSwipeAndClickController::tagToFilter)
        .Field("minSwipeDistance", &KvSwipeAndClickController::minSwipeDistance);
}

void KvSwipeAndClickController::OnCreate() {
    // The camera is looked up on this same object; without one, OnUpdate does nothing.
    _camera = GetComponent<engine::Camera>();
    _transform = transform();
}

void KvSwipeAndClickController::OnEnable() {
    RegisterEvent::KvEventStartListening<KvSwipeAndClickControllerEvent>(this);
}

void KvSwipeAndClickController::OnDisable() {
    RegisterEvent::KvEventStopListening<KvSwipeAndClickControllerEvent>(this);
}

void KvSwipeAndClickController::OnKvEvent(KvSwipeAndClickControllerEvent kvEventData) {
    // Swipe and Click match neither test, so the controller's own events, which share this type,
    // change nothing here.
    if (kvEventData.Event == KvSwipeAndClickControllerEvents::EnableDisable) isEnabled = kvEventData.Enable;
    if (kvEventData.Event == KvSwipeAndClickControllerEvents::ChangeTag) tagToFilter = kvEventData.Tag;
}

// Strict bounds: exactly ±45 or ±135 degrees is no swipe.
bool KvSwipeAndClickController::Classify(engine::Vector2 delta, ::SwipeType& type) {
    // A drag of (30, 40) becomes (0.6, 0.8), about 53 degrees, and is SwipeUp; (-50, 0) gives 180
    // and is SwipeLeft.
    const engine::Vector2 dir = delta.normalized();
    const float angle = std::atan2(dir.y, dir.x) * kRadToDeg;
    if (angle > -45.0f && angle < 45.0f) {
        type = ::SwipeType::SwipeRight;
    } else if (angle > -135.0f && angle < -45.0f) {
        type = ::SwipeType::SwipeDown;
    } else if (angle > 45.0f && angle < 135.0f) {
        type = ::SwipeType::SwipeUp;
    } else if (angle > 135.0f || angle < -135.0f) {
        // Left lies across the jump from 180 to -180, so it needs two ranges joined by "or".
        type = ::SwipeType::SwipeLeft;
    } else {
        return false;
    }
    return true;
}

// At the selected object's depth, or with nothing selected at the depth of (0, 0, far clip).
engine::Vector3 KvSwipeAndClickController::PointerWorldPoint() const {
    const engine::Vector3 depthOf = _selectedObject ? _selectedObject->transform()->position()
                                                    : engine::Vector3{0, 0, _camera->farClipPlane};
    return kvdetail::PointerWorldPoint(*_camera, depthOf);
}

void KvSwipeAndClickController::OnUpdate() {
    if (!isEnabled || !_camera) return;
    if (engine::Input::GetMouseButtonDown(0)) {
        // Cleared before the pick so that the object of an earlier press cannot linger when
        // nothing is picked.
        _selectedObject.Reset();
        _initialMousePos = kvdetail::PointerPosition();
        _isSwipeDetected = false;
        const auto picked = kvdetail::Pick(*_camera, layersToHit, engine::QueryTriggerInteraction::UseGlobal,
                                           tagFilter, tagToFilter, _selectedObject);
        if (picked == kvdetail::PickResult::Filtered) return;
    }
    if (engine::Input::GetMouseButtonUp(0) && _selectedObject && !_isSwipeDetected) {
        // Sent before the reset, because both arguments read _selectedObject.
        KvSwipeAndClickControllerEvent::Click(_selectedObject.get(), PointerWorldPoint());
        _selectedObject.Reset();
    }
    if (!engine::Input::GetMouseButton(0) || _isSwipeDetected) return;
    // Measured from the press, not from the last frame, so a slow drag still adds up to a swipe.
    const engine::Vector2 delta = kvdetail::PointerPosition() - _initialMousePos;
    const engine::Vector3 worldPoint = PointerWorldPoint();
    // With the default of 50, (30, 40) has length 50 and passes; (30, 39) is about 49.2 and waits
    // for a later frame.
    if (delta.magnitude() < minSwipeDistance) return;
    ::SwipeType type{};
    // An exact diagonal leaves the flag unset, so the next held frame tries again.
    if (!Classify(delta, type)) return;
    KvSwipeAndClickControllerEvent::Swipe(type, _selectedObject.get(), worldPoint);
    _isSwipeDetected = true;
}

HC_REGISTER_TYPE(KvSwipeAndClickController, engine::Behaviour)
