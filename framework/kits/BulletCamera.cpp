#include "framework/kits/BulletCamera.h"

#include "core/events/RegisterEvent.h"

using Korvane::Tools::Events::RegisterEvent;

void BulletCamera::Reflect(engine::TypeBuilder<BulletCamera>& r) {
    r.Field("rigCamera", &BulletCamera::rigCamera)
        .Field("fovTweenDuration", &BulletCamera::fovTweenDuration)
        .Field("fovDurationAsSpeed", &BulletCamera::fovDurationAsSpeed)
        .Field("fovEaseType", &BulletCamera::fovEaseType);
}

void BulletCamera::OnEnable() {
    KvCameraBase::OnEnable();
    RegisterEvent::KvEventStartListening<BulletCameraEvent>(this);
}

void BulletCamera::OnDisable() {
    KvCameraBase::OnDisable();
    RegisterEvent::KvEventStopListening<BulletCameraEvent>(this);
}

KvRigCamera* BulletCamera::ResolveRigCamera() {
    if (!rigCamera) rigCamera = GetComponent<KvRigCamera>();
    return rigCamera.get();
}

void BulletCamera::SetRigActive(bool active) {
    if (rigCamera) rigCamera->gameObject()->SetActive(active);
}

void BulletCamera::OnKvEvent(BulletCameraEvent kvEventData) {
    switch (kvEventData.Event) {
        case BulletCameraEvents::EnableCamera:
            SetRigActive(true);
            break;
        case BulletCameraEvents::DisableCamera:
            SetRigActive(false);
            break;
        case BulletCameraEvents::SetLookAt:
            if (ResolveRigCamera()) rigCamera->lookAt = kvEventData.Target;
            break;
        case BulletCameraEvents::SetFollow:
            if (ResolveRigCamera()) rigCamera->follow = kvEventData.Target;
            break;

        default:
            break;
    }
}

void BulletCamera::SetFOV(float value, bool useTween) {
    ResolveRigCamera();
    ApplyFieldOfView(
        value, useTween, [this] { return rigCamera ? rigCamera->fieldOfView : 0.0f; },
        [this](float v) {
            if (rigCamera) rigCamera->fieldOfView = v;
        },
        fovTween, {fovTweenDuration, fovDurationAsSpeed, fovEaseType});
}

HC_REGISTER_TYPE(BulletCamera, KvCameraBase)
