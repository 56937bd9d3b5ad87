/*
 * Raises cinematic camera requests by updating one shared event and passing it to the event
 * manager.
 */
#include "framework/kits/CinematicCameraEvent.h"

#include "core/events/KvEventManager.h"

using Korvane::Tools::Events::KvEventManager;

CinematicCameraEvent CinematicCameraEvent::_e;

// Sends the kind alone; target and position keep their earlier values.
void CinematicCameraEvent::EnableCamera() {
    _e.Event = CinematicCameraEvents::EnableCamera;
    KvEventManager::TriggerEvent(_e);
}

void CinematicCameraEvent::DisableCamera() {
    _e.Event = CinematicCameraEvents::DisableCamera;
    KvEventManager::TriggerEvent(_e);
}

void CinematicCameraEvent::SetLookAt(engine::Transform* target) {
    _e.Event = CinematicCameraEvents::SetLookAt;
    _e.Transform = target;
    KvEventManager::TriggerEvent(_e);
}

void CinematicCameraEvent::SetFollowAt(engine::Transform* target) {
    _e.Event = CinematicCameraEvents::SetFollow;
    _e.Transform = target;
    KvEventManager::TriggerEvent(_e);
}

// Only the kind and position are refreshed, so after a SetLookAt this event still carries that
// target in `Transform`.
void CinematicCameraEvent::SetPosition(engine::Vector3 pos) {
    _e.Event = CinematicCameraEvents::SetPosition;
    _e.Position = pos;
    KvEventManager::TriggerEvent(_e);
}
