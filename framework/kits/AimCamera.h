/*
 * Declares a camera that listens for aim camera events and keeps the settings and handles for its
 * tweens, working on either a rig camera or a plain one.
 */
#pragma once

#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "engine/time/Routine.h"
#include "framework/kits/KvAimCameraEvent.h"
#include "framework/kits/KvCameraBase.h"
#include "framework/kits/KvRigCamera.h"

// The aim camera: field-of-view changes and a fire kick, driven by KvAimCameraEvent.
class AimCamera : public KvCameraBase, public Korvane::Tools::Events::IKvEventListener<KvAimCameraEvent> {
public:
    static void Reflect(engine::TypeBuilder<AimCamera>& r);

    AimCamera() : KvCameraBase(KvCameraTypes::AimCamera) {}

    using KvCameraBase::OnKvEvent;
    void OnKvEvent(KvAimCameraEvent kvEventData) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void SetRotation(engine::Quaternion rotation) override;
    void SetFOV(float value, bool useTween) override;

    // The duration, its speed flag and the ease are read at each SetFOV call, so a change counts
    // from the next request.
    float fovTweenDuration = 10.0f;
    bool fovDurationAsSpeed = true;
    engine::Ease fovEaseType = engine::Ease::Linear;
    bool useRigCamera = true;

private:
    void PlayFireEffect();
    engine::Routine NotifyEffectComplete();
    float ReadFov() const;
    void WriteFov(float value);

    engine::TweenHandle fovTween;
    // OnStart fetches just one of these two, chosen by `useRigCamera`; the other stays unset.
    engine::Ref<KvRigCamera> _rigCamera;
    engine::Ref<engine::Camera> _camera;
    engine::TweenHandle fireEffectTween;
    engine::TweenHandle rotTween;
};
