/*
 * Raises aim camera requests and notices by setting the kind and its payload on one shared event,
 * then triggering it.
 */
#include "framework/kits/KvAimCameraEvent.h"

#include "core/events/KvEventManager.h"

using Korvane::Tools::Events::KvEventManager;

KvAimCameraEvent KvAimCameraEvent::_e;

// Refreshes the kind and position alone: after SetFOV(40, true), this event still carries 40 and
// true.
void KvAimCameraEvent::SetPosition(engine::Vector3 pos) {
    _e.Event = KvAimCameraEvents::SetPosition;
    _e.Position = pos;
    KvEventManager::TriggerEvent(_e);
}

void KvAimCameraEvent::SetRotation(engine::Quaternion rot) {
    _e.Event = KvAimCameraEvents::SetRotation;
    _e.Rotation = rot;
    KvEventManager::TriggerEvent(_e);
}

void KvAimCameraEvent::SetFOV(float fov, bool useTween) {
    _e.Event = KvAimCameraEvents::SetFOV;
    _e.FOV = fov;
    _e.UseTween = useTween;
    KvEventManager::TriggerEvent(_e);
}

// A notice without payload; AimCamera does nothing on receiving it.
void KvAimCameraEvent::OnFOVSet() {
    _e.Event = KvAimCameraEvents::OnFOVSet;
    KvEventManager::TriggerEvent(_e);
}

void KvAimCameraEvent::PlayCameraEffect(AimCameraEffects cameraEffect) {
    _e.Event = KvAimCameraEvents::PlayEffect;
    _e.CameraEffect = cameraEffect;
    KvEventManager::TriggerEvent(_e);
}

// AimCamera raises this 0.35 s after its kick tween completes.
void KvAimCameraEvent::OnCompleteEffect(AimCameraEffects cameraEffect) {
    _e.Event = KvAimCameraEvents::OnCompleteEffect;
    _e.CameraEffect = cameraEffect;
    KvEventManager::TriggerEvent(_e);
}
