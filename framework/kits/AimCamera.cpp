/*
 * Turns aim camera events into moves, turns, field-of-view changes and a fire kick. Listening
 * starts in OnEnable and stops in OnDisable, and OnStart must have fetched the camera component
 * before a field of view can be read or written. Field-of-view changes go through ReadFov and
 * WriteFov, which hide whether a rig or a plain camera holds the value. The kick ends by raising a
 * completion event, which this listener itself ignores.
 */
#include "framework/kits/AimCamera.h"

#include "core/events/RegisterEvent.h"
#include "core/utilities/KvUtilities.h"
#include "engine/object/Transform.h"
#include "engine/tween/TransformTweens.h"

using Korvane::Tools::Events::RegisterEvent;

void AimCamera::Reflect(engine::TypeBuilder<AimCamera>& r) {
    r.Field("fovTweenDuration", &AimCamera::fovTweenDuration)
        .Field("fovDurationAsSpeed", &AimCamera::fovDurationAsSpeed)
        .Field("fovEaseType", &AimCamera::fovEaseType)
        .Field("useRigCamera", &AimCamera::useRigCamera);
}

void AimCamera::OnEnable() {
    KvCameraBase::OnEnable();
    RegisterEvent::KvEventStartListening<KvAimCameraEvent>(this);
}

void AimCamera::OnDisable() {
    KvCameraBase::OnDisable();
    RegisterEvent::KvEventStopListening<KvAimCameraEvent>(this);
}

void AimCamera::OnStart() {
    // The component is fetched once here, yet ReadFov and WriteFov test the flag on each call;
    // flipping it later selects a reference that was never filled.
    if (useRigCamera) {
        _rigCamera = GetComponent<KvRigCamera>();
    } else {
        _camera = GetComponent<engine::Camera>();
    }
}

void AimCamera::OnKvEvent(KvAimCameraEvent kvEventData) {
    switch (kvEventData.Event) {
        case KvAimCameraEvents::SetPosition:
            SetPosition(kvEventData.Position);
            break;
        case KvAimCameraEvents::SetRotation:
            SetRotation(kvEventData.Rotation);
            break;
        case KvAimCameraEvents::SetFOV:
            SetFOV(kvEventData.FOV, kvEventData.UseTween);
            break;
        case KvAimCameraEvents::PlayEffect:
            if (kvEventData.CameraEffect == AimCameraEffects::FireEffect) PlayFireEffect();
            break;
        // OnFOVSet and OnCompleteEffect are notices, not requests, so they end here without
        // effect.
        default:
            break;
    }
}

void AimCamera::SetRotation(engine::Quaternion rotation) {
    KvCameraBase::SetRotation(rotation);
}

float AimCamera::ReadFov() const {
    if (useRigCamera) return _rigCamera ? _rigCamera->fieldOfView : 0.0f;
    return _camera ? _camera->fieldOfView : 0.0f;
}

void AimCamera::WriteFov(float value) {
    if (useRigCamera) {
        if (_rigCamera) _rigCamera->fieldOfView = value;
    } else if (_camera) {
        _camera->fieldOfView = value;
    }
}

void AimCamera::SetFOV(float value, bool useTween) {
    // The base receives accessors instead of a camera, so the same call serves either kind.
    ApplyFieldOfView(
        value, useTween, [this] { return ReadFov(); }, [this](float v) { WriteFov(v); }, fovTween,
        {fovTweenDuration, fovDurationAsSpeed, fovEaseType});
}

// Up 2 units and back in 0.3 s; a kick during a kick starts again from where the camera is.
void AimCamera::PlayFireEffect() {
    fireEffectTween.Kill();
    const engine::Vector3 from = transform()->position();
    fireEffectTween = engine::Tween::DOMove(*transform(), from + engine::Vector3(0, 2, 0), 0.15f)
                          .SetLoops(2, engine::LoopType::Yoyo)
                          .SetEase(engine::Ease::InFlash)
                          .OnComplete([self = engine::Ref<AimCamera>(this)] {
                              // The captured reference is tested because the camera may be gone
                              // when the tween ends.
                              if (self) self->StartRoutine(self->NotifyEffectComplete());
                          });
}

engine::Routine AimCamera::NotifyEffectComplete() {
    // The notice goes out 0.35 s after the 0.3 s kick has ended, about 0.65 s from its start.
    co_await KvUtilities::GetWaitForSeconds(0.35f);
    KvAimCameraEvent::OnCompleteEffect(AimCameraEffects::FireEffect);
}

HC_REGISTER_TYPE(AimCamera, KvCameraBase)
