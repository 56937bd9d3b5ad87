/*
 * Names the camera roles by which requests are addressed to cameras.
 */
#pragma once

enum class KvCameraTypes : int {
    MainCamera = 0,
    UICamera = 1,
    AimCamera = 2,
    BulletCamera = 3,
    CinematicCamera = 4
};
