/*
 * Carries both the cat's movement reports and other components' requests on a single static
 * record. Each function sets the kind and its own fields, then triggers; nothing is reset between
 * calls.
 */
#include "world/player/PlayerMovementEvent.h"

#include "core/events/KvEventManager.h"

using Korvane::Tools::Events::KvEventManager;

PlayerMovementEvent PlayerMovementEvent::_e;

void PlayerMovementEvent::UpdateMovement(float horizontal, float vertical, bool isGrounded) {
    _e.Event = PlayerMovementEvents::UpdateMovement;
    _e.Horizontal = horizontal;
    _e.Vertical = vertical;
    _e.IsGrounded = isGrounded;
    KvEventManager::TriggerEvent(_e);
}

void PlayerMovementEvent::JumpStart() {
    _e.Event = PlayerMovementEvents::JumpStart;
    KvEventManager::TriggerEvent(_e);
}

void PlayerMovementEvent::JumpEnd() {
    // PlayerMovement raises this before the same frame's UpdateMovement, so IsGrounded still holds
    // the previous report, which is false on a landing.
    _e.Event = PlayerMovementEvents::JumpEnd;
    KvEventManager::TriggerEvent(_e);
}

void PlayerMovementEvent::SetSpeed(bool setSprintSpeed) {
    _e.Event = PlayerMovementEvents::SetSpeed;
    _e.SetSprintSpeed = setSprintSpeed;
    KvEventManager::TriggerEvent(_e);
}

void PlayerMovementEvent::SetNewPosition(engine::Vector3 newPosition) {
    // The position stays in the record afterwards and means something only when Event is
    // SetNewPosition.
    _e.Event = PlayerMovementEvents::SetNewPosition;
    _e.NewPosition = newPosition;
    KvEventManager::TriggerEvent(_e);
}

void PlayerMovementEvent::SetControllable(bool canControl) {
    _e.Event = PlayerMovementEvents::SetControllable;
    _e.CanControl = canControl;
    KvEventManager::TriggerEvent(_e);
}
