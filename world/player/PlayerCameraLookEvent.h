#pragma once

#include <cstdint>

enum class PlayerCameraLookEvents : uint8_t {
    UpdateRotation = 0,
    SetNewRotation = 1,
    SetControllable = 2,
};

// The cat's look: the per-frame look input, and requests to turn the view or switch looking.
struct PlayerCameraLookEvent {
    PlayerCameraLookEvents Event{};
    float Horizontal = 0.0f;
    float Vertical = 0.0f;
    float NewLocalX = 0.0f;
    float NewY = 0.0f;
    bool CanControl = false;

    static void UpdateRotation(float horizontal, float vertical);
    // Pitch in the camera's local frame and world yaw, in degrees.
    static void SetNewRotation(float newLocalX, float newY);
    static void SetControllable(bool canControl);

private:
    static PlayerCameraLookEvent _e;
};
