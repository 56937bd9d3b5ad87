#pragma once

#include "engine/object/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "framework/kits/CinematicCameraEvent.h"
#include "framework/kits/KvCameraBase.h"
#include "framework/kits/KvRigCamera.h"

// Drives a rig virtual camera from CinematicCameraEvent. Enabling, disabling and placing act on `rigCamera`
// only once it is set in content or found by a look-at, follow or field-of-view request.
class CinematicCamera : public KvCameraBase,
                        public Korvane::Tools::Events::IKvEventListener<CinematicCameraEvent> {
public:
    static void Reflect(engine::TypeBuilder<CinematicCamera>& r);

    CinematicCamera() : KvCameraBase(KvCameraTypes::CinematicCamera) {}

    using KvCameraBase::OnKvEvent;
    void OnKvEvent(CinematicCameraEvent kvEventData) override;
    void OnEnable() override;
    void OnDisable() override;
    void SetFOV(float value, bool useTween) override;

    engine::Ref<KvRigCamera> rigCamera;
    float fovTweenDuration = 10.0f;
    bool fovDurationAsSpeed = true;
    engine::Ease fovEaseType = engine::Ease::Linear;

private:
    KvRigCamera* ResolveRigCamera();
    void SetRigActive(bool active);

    engine::TweenHandle fovTween;
};
