/*
 * Raises bullet camera requests through one shared event, setting its kind and, where needed, its
 * target before triggering.
 */
#include "framework/kits/BulletCameraEvent.h"

#include "core/events/KvEventManager.h"

using Korvane::Tools::Events::KvEventManager;

BulletCameraEvent BulletCameraEvent::_e;

// `Target` is left from the last look-at or follow request, so it means nothing here.
void BulletCameraEvent::EnableCamera() {
    _e.Event = BulletCameraEvents::EnableCamera;
    KvEventManager::TriggerEvent(_e);
}

void BulletCameraEvent::DisableCamera() {
    _e.Event = BulletCameraEvents::DisableCamera;
    KvEventManager::TriggerEvent(_e);
}

void BulletCameraEvent::SetLookAt(engine::Transform* target) {
    _e.Event = BulletCameraEvents::SetLookAt;
    _e.Target = target;
    KvEventManager::TriggerEvent(_e);
}

void BulletCameraEvent::SetFollowAt(engine::Transform* target) {
    _e.Event = BulletCameraEvents::SetFollow;
    _e.Target = target;
    KvEventManager::TriggerEvent(_e);
}
