/*
 * Defines the bullet camera requests, their kinds and the static calls that raise them.
 */
#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

enum class BulletCameraEvents : uint8_t { EnableCamera = 0, DisableCamera = 1, SetLookAt = 2, SetFollow = 3 };

struct BulletCameraEvent {
    BulletCameraEvents Event{};
    /* Filled for SetLookAt and SetFollow; the other kinds carry whatever was set last. */
    engine::Ref<engine::Transform> Target;

    static void EnableCamera();
    static void DisableCamera();
    static void SetLookAt(engine::Transform* target);
    static void SetFollowAt(engine::Transform* target);

private:
    static BulletCameraEvent _e;
};
