/*
 * Passes bullet camera events on to the rig operations of its base class while the component is
 * enabled.
 */
#include "framework/kits/BulletCamera.h"

#include "core/events/RegisterEvent.h"

using Korvane::Tools::Events::RegisterEvent;

void BulletCamera::OnEnable() {
    KvCameraBase::OnEnable();
    RegisterEvent::KvEventStartListening<BulletCameraEvent>(this);
}

void BulletCamera::OnDisable() {
    KvCameraBase::OnDisable();
    RegisterEvent::KvEventStopListening<BulletCameraEvent>(this);
}

// Takes the event by value, so the handler works on its own copy even if the shared event is
// refilled.
void BulletCamera::OnKvEvent(BulletCameraEvent kvEventData) {
    switch (kvEventData.Event) {
        case BulletCameraEvents::EnableCamera:
            SetRigActive(true);
            break;
        case BulletCameraEvents::DisableCamera:
            SetRigActive(false);
            break;
        case BulletCameraEvents::SetLookAt:
            // `Target` has meaning only for the look-at and follow kinds; enable and disable
            // events may carry an old one.
            SetLookAt(kvEventData.Target);
            break;
        case BulletCameraEvents::SetFollow:
            SetFollow(kvEventData.Target);
            break;
        default:
            break;
    }
}

// Its fields are the rig's, reflected by KvRigCameraBase.
HC_REGISTER_TYPE(BulletCamera, KvRigCameraBase)
