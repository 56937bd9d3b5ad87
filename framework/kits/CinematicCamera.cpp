/*
 * Passes cinematic camera events on to the rig while the component is enabled, using the base
 * class's rig operations except for placement, which it does itself.
 */
#include "framework/kits/CinematicCamera.h"

#include "core/events/RegisterEvent.h"

using Korvane::Tools::Events::RegisterEvent;

void CinematicCamera::OnEnable() {
    KvCameraBase::OnEnable();
    RegisterEvent::KvEventStartListening<CinematicCameraEvent>(this);
}

void CinematicCamera::OnDisable() {
    KvCameraBase::OnDisable();
    RegisterEvent::KvEventStopListening<CinematicCameraEvent>(this);
}

void CinematicCamera::OnKvEvent(CinematicCameraEvent kvEventData) {
    switch (kvEventData.Event) {
        case CinematicCameraEvents::EnableCamera:
            SetRigActive(true);
            break;
        case CinematicCameraEvents::DisableCamera:
            SetRigActive(false);
            break;
        case CinematicCameraEvents::SetLookAt:
            SetLookAt(kvEventData.Transform);
            break;
        case CinematicCameraEvents::SetFollow:
            SetFollow(kvEventData.Transform);
            break;
        case CinematicCameraEvents::SetPosition:
            // Moves the rig camera's transform, not this component's; unlike the other cases it
            // reaches into the rig directly, hence the null check here.
            if (rigCamera) rigCamera->transform()->SetPosition(kvEventData.Position);
            break;
        // A kind without a case is dropped without an error.
        default:
            break;
    }
}

// Its fields are the rig's, reflected by KvRigCameraBase.
HC_REGISTER_TYPE(CinematicCamera, KvRigCameraBase)
