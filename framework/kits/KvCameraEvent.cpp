/*
 * Raises camera requests through KvEventManager. The four raisers fill one shared static record
 * with the kind, the addressed camera type and their own payload, then trigger it. The other
 * payload fields keep what an earlier call left: a SetPosition after a SetRotation still carries
 * that rotation, so a listener must choose the field by Event.
 */
#include "framework/kits/KvCameraEvent.h"

#include "core/events/KvEventManager.h"
#include "framework/kits/KvCameraAssignerBase.h"

using Korvane::Tools::Events::KvEventManager;

KvCameraEvent KvCameraEvent::_e;

void KvCameraEvent::SetType(KvCameraTypes cameraType, KvCameraTypes cameraTypeToSet) {
    _e.Event = KvCameraEvents::SetType;
    _e.CameraType = cameraType;
    _e.CameraTypeToSet = cameraTypeToSet;
    KvEventManager::TriggerEvent(_e);
}

void KvCameraEvent::SetPosition(KvCameraTypes cameraType, engine::Vector3 pos) {
    _e.Event = KvCameraEvents::SetPosition;
    _e.CameraType = cameraType;
    _e.Position = pos;
    KvEventManager::TriggerEvent(_e);
}

void KvCameraEvent::SetRotation(KvCameraTypes cameraType, engine::Quaternion rot) {
    _e.Event = KvCameraEvents::SetRotation;
    _e.CameraType = cameraType;
    _e.Rotation = rot;
    KvEventManager::TriggerEvent(_e);
}

void KvCameraEvent::AssignCamera(KvCameraTypes cameraType, KvCameraAssignerBase* cameraAssigner) {
    _e.Event = KvCameraEvents::AssignCamera;
    _e.CameraType = cameraType;
    _e.CameraAssigner = cameraAssigner;
    KvEventManager::TriggerEvent(_e);
}
