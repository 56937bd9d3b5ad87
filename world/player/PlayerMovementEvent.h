#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"

enum class PlayerMovementEvents : uint8_t {
    UpdateMovement = 0,
    JumpStart = 1,
    JumpEnd = 2,
    SetSpeed = 3,
    SetNewPosition = 4,
    SetControllable = 5,
};

// The cat's movement: its per-frame report (smoothed input, grounded), jump and landing, and the
// requests other components make of it (speed power, teleport, control on and off).
struct PlayerMovementEvent {
    PlayerMovementEvents Event{};
    float Horizontal = 0.0f;
    float Vertical = 0.0f;
    bool IsGrounded = false;
    bool SetSprintSpeed = false;
    engine::Vector3 NewPosition;
    bool CanControl = false;

    static void UpdateMovement(float horizontal, float vertical, bool isGrounded);
    static void JumpStart();
    static void JumpEnd();
    static void SetSpeed(bool setSprintSpeed);
    static void SetNewPosition(engine::Vector3 newPosition);
    static void SetControllable(bool canControl);

private:
    static PlayerMovementEvent _e;
};
