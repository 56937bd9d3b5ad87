#include "framework/kits/CinematicCamera.h"

#include "core/events/RegisterEvent.h"

using Korvane::Tools::Events::RegisterEvent;

void CinematicCamera::Reflect(engine::TypeBuilder<CinematicCamera>& r) {
    r.Field("rigCamera", &CinematicCamera::rigCamera)
        .Field("fovTweenDuration", &CinematicCamera::fovTweenDuration)
        .Field("fovDurationAsSpeed", &CinematicCamera::fovDurationAsSpeed)
        .Field("fovEaseType", &CinematicCamera::fovEaseType);
}

void CinematicCamera::OnEnable() {
    KvCameraBase::OnEnable();
    RegisterEvent::KvEventStartListening<CinematicCameraEvent>(this);
}

void CinematicCamera::OnDisable() {
    KvCameraBase::OnDisable();
    RegisterEvent::KvEventStopListening<CinematicCameraEvent>(this);
}

KvRigCamera* CinematicCamera::ResolveRigCamera() {
    if (!rigCamera) rigCamera = GetComponent<KvRigCamera>();
    return rigCamera.get();
}

void CinematicCamera::SetRigActive(bool active) {
    if (rigCamera) rigCamera->gameObject()->SetActive(active);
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
            if (ResolveRigCamera()) rigCamera->lookAt = kvEventData.Transform;
            break;
        case CinematicCameraEvents::SetFollow:
            if (ResolveRigCamera()) rigCamera->follow = kvEventData.Transform;
            break;
        case CinematicCameraEvents::SetPosition:
            if (rigCamera) rigCamera->transform()->SetPosition(kvEventData.Position);
            break;
        default:
            break;
    }
}

void CinematicCamera::SetFOV(float value, bool useTween) {
    ResolveRigCamera();
    ApplyFieldOfView(
        value, useTween, [this] { return rigCamera ? rigCamera->fieldOfView : 0.0f; },
        [this](float v) {
            if (rigCamera) rigCamera->fieldOfView = v;
        },
        fovTween, {fovTweenDuration, fovDurationAsSpeed, fovEaseType});
}

HC_REGISTER_TYPE(CinematicCamera, KvCameraBase)
