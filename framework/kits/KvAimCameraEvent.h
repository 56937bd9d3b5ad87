/*
 * Defines the aim camera messages, requests and notices alike, as one event whose kind tells which
 * payload fields count.
 */
#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

enum class KvAimCameraEvents : uint8_t {
    SetPosition = 0,
    SetRotation = 1,
    SetFOV = 2,
    OnFOVSet = 3,
    PlayEffect = 4,
    OnCompleteEffect = 5
};

enum class AimCameraEffects : uint8_t { FireEffect = 0 };

// Requests to every aim camera, and the notices the cameras raise.
struct KvAimCameraEvent {
    KvAimCameraEvents Event{};
    engine::Vector3 Position;
    engine::Quaternion Rotation;
    // `FOV` and `UseTween` go together and are set by SetFOV alone.
    float FOV = 0.0f;
    bool UseTween = false;
    // Used by PlayEffect and OnCompleteEffect, so the notice names the effect that ended.
    AimCameraEffects CameraEffect{};

    static void SetPosition(engine::Vector3 pos);
    static void SetRotation(engine::Quaternion rot);
    static void SetFOV(float fov, bool useTween);
    static void OnFOVSet();
    static void PlayCameraEffect(AimCameraEffects cameraEffect);
    static void OnCompleteEffect(AimCameraEffects cameraEffect);

private:
    static KvAimCameraEvent _e;
};
