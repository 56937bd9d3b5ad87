/*
 * Turns mouse axes into a smoothed first-person view. Each update moves a target pitch and yaw,
 * eases the smoothed pair towards them, writes pitch to the camera and yaw to its parent, then
 * broadcasts the raw input. Records can freeze the look or replace the targets.
 */
#include "world/player/PlayerCameraLook.h"

#include "core/events/RegisterEvent.h"
#include "core/utilities/KvUtilities.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"

using Korvane::Tools::Events::RegisterEvent;

void PlayerCameraLook::Reflect(engine::TypeBuilder<PlayerCameraLook>& r) {
    r.Field("horizontalAxis", &PlayerCameraLook::horizontalAxis)
        .Field("verticalAxis", &PlayerCameraLook::verticalAxis)
        .Field("sensX", &PlayerCameraLook::sensX)
        .Field("sensY", &PlayerCameraLook::sensY)
        .Field("xRotationLimits", &PlayerCameraLook::xRotationLimits)
        .Field("rotationSmoothing", &PlayerCameraLook::rotationSmoothing);
}

void PlayerCameraLook::OnEnable() {
    RegisterEvent::KvEventStartListening<PlayerCameraLookEvent>(this);
    // On the desktop the mouse is the look stick: hold it while the look is live.
    engine::Cursor::SetLockState(engine::CursorLockMode::Locked);
}

void PlayerCameraLook::OnDisable() {
    RegisterEvent::KvEventStopListening<PlayerCameraLookEvent>(this);
    engine::Cursor::SetLockState(engine::CursorLockMode::None);
}

void PlayerCameraLook::OnStart() {
    _playerTransform = transform()->parent();
    // Seeding the target and the smoothed yaw alike keeps the body from swinging round from zero
    // on the first update.
    if (_playerTransform) _yRotation = _smoothedYRotation = _playerTransform->eulerAngles().y;
}

void PlayerCameraLook::OnUpdate() {
    // Freezes the easing and the broadcast too, not just the input.
    if (!_canControl) return;
    _mouseX = engine::Input::GetAxis(horizontalAxis);
    _mouseY = engine::Input::GetAxis(verticalAxis);
    _xRotation -= _mouseY * sensY * Multiplier;
    _yRotation += _mouseX * sensX * Multiplier;
    // The target is clamped before smoothing, so input pushed past a limit does not build up and
    // have to be undone.
    _xRotation = engine::Mathf::Clamp(_xRotation, xRotationLimits.x, xRotationLimits.y);

    // A higher setting follows faster: 10 gives 0.1 s, 20 gives 0.05 s.
    const float smoothTime = 1.0f / rotationSmoothing;
    const float dt = engine::Time::deltaTime();
    _smoothedXRotation = SmoothDamp(_smoothedXRotation, _xRotation, _xRotationVelocity, smoothTime, dt);
    _smoothedYRotation = SmoothDamp(_smoothedYRotation, _yRotation, _yRotationVelocity, smoothTime, dt);

    transform()->SetLocalRotation(engine::Quaternion::Euler(_smoothedXRotation, 0.0f, 0.0f));
    if (_playerTransform)
        _playerTransform->SetRotation(engine::Quaternion::Euler(0.0f, _smoothedYRotation, 0.0f));
    PlayerCameraLookEvent::UpdateRotation(_mouseX, _mouseY);
}

void PlayerCameraLook::OnKvEvent(PlayerCameraLookEvent kvEventData) {
    switch (kvEventData.Event) {
        case PlayerCameraLookEvents::SetControllable:
            _canControl = kvEventData.CanControl;
            break;
        case PlayerCameraLookEvents::SetNewRotation:
            // Only targets change, so the view eases to the new rotation over the next updates,
            // where the pitch is also clamped.
            _xRotation = KvUtilities::WrapAngle(kvEventData.NewLocalX);
            _yRotation = kvEventData.NewY;
            break;
        // This component's own broadcast, so there is nothing to do.
        case PlayerCameraLookEvents::UpdateRotation:
            break;
    }
}

float PlayerCameraLook::SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) cheaply. From 0 to 10 at rest, with smoothTime 0.1 and dt 0.02, x is
    // 0.4, k about 0.67 and the result about 0.62.
    const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float step = (velocity + omega * change) * dt;
    velocity = (velocity - omega * step) * k;
    float result = target + (change + step) * k;
    // A step that would carry past the target lands on it and drops its speed.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

HC_REGISTER_TYPE(PlayerCameraLook, engine::Behaviour)
