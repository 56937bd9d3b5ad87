#pragma once

#include <string>

#include "core/events/IKvEventListener.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "world/player/PlayerCameraLookEvent.h"

namespace engine {
class Transform;
}

// First-person look on the camera: horizontal drags turn the whole body (its parent), vertical drags
// tilt only the camera. Targets are smoothed before they are written.
class PlayerCameraLook : public engine::Behaviour,
                         public Korvane::Tools::Events::IKvEventListener<PlayerCameraLookEvent> {
public:
    static void Reflect(engine::TypeBuilder<PlayerCameraLook>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;

    void OnKvEvent(PlayerCameraLookEvent kvEventData) override;

    // The yaw the body is turning to, in degrees and never wrapped.
    float TargetYaw() const { return _yRotation; }

    // Critically damped follow of `target` with smoothing time `smoothTime`; never overshoots.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

private:
    static constexpr float Multiplier = 0.01f;

    std::string horizontalAxis = "Mouse X";
    std::string verticalAxis = "Mouse Y";
    float sensX = 100.0f;
    float sensY = 100.0f;
    engine::Vector2 xRotationLimits{-90.0f, 90.0f};
    float rotationSmoothing = 10.0f;
    engine::Ref<engine::Transform> _playerTransform;
    float _mouseX = 0.0f;
    float _mouseY = 0.0f;
    float _xRotation = 0.0f;
    float _yRotation = 0.0f;
    float _smoothedXRotation = 0.0f;
    float _smoothedYRotation = 0.0f;
    float _xRotationVelocity = 0.0f;
    float _yRotationVelocity = 0.0f;
    bool _canControl = true;
};
