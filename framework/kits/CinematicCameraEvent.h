/*
 * Defines the cinematic camera requests: a kind, two payload fields shared among the kinds, and
 * the static calls that raise them.
 */
#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

enum class CinematicCameraEvents : uint8_t {
    EnableCamera = 0,
    DisableCamera = 1,
    SetLookAt = 2,
    SetFollow = 3,
    SetPosition = 4
};

struct CinematicCameraEvent {
    CinematicCameraEvents Event{};
    engine::Ref<engine::Transform> Transform;
    /* Filled by SetPosition only; CinematicCamera applies it to the rig camera's transform. */
    engine::Vector3 Position;

    static void EnableCamera();
    static void DisableCamera();
    static void SetLookAt(engine::Transform* target);
    static void SetFollowAt(engine::Transform* target);
    static void SetPosition(engine::Vector3 pos);

private:
    static CinematicCameraEvent _e;
};
