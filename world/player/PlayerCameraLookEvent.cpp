/*
 * Sends look input and look requests to listeners by way of one shared static record. Each
 * function overwrites only its own kind's fields, so the rest keep values from earlier calls and a
 * listener has to check Event before reading any.
 */
#include "world/player/PlayerCameraLookEvent.h"

#include "core/events/KvEventManager.h"

using Korvane::Tools::Events::KvEventManager;

PlayerCameraLookEvent PlayerCameraLookEvent::_e;

void PlayerCameraLookEvent::UpdateRotation(float horizontal, float vertical) {
    _e.Event = PlayerCameraLookEvents::UpdateRotation;
    _e.Horizontal = horizontal;
    _e.Vertical = vertical;
    KvEventManager::TriggerEvent(_e);
}

void PlayerCameraLookEvent::SetNewRotation(float newLocalX, float newY) {
    _e.Event = PlayerCameraLookEvents::SetNewRotation;
    _e.NewLocalX = newLocalX;
    _e.NewY = newY;
    KvEventManager::TriggerEvent(_e);
}

void PlayerCameraLookEvent::SetControllable(bool canControl) {
    _e.Event = PlayerCameraLookEvents::SetControllable;
    _e.CanControl = canControl;
    KvEventManager::TriggerEvent(_e);
}
