#pragma once

#include "engine/object/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "framework/kits/BulletCameraEvent.h"
#include "framework/kits/KvCameraBase.h"
#include "framework/kits/KvRigCamera.h"

// Drives a rig virtual camera from BulletCameraEvent. Enabling, disabling act on `rigCamera`
// only once it is set in content or found by a look-at, follow or field-of-view request.
class BulletCamera : public KvCameraBase, public Korvane::Tools::Events::IKvEventListener<BulletCameraEvent> {
public:
    static void Reflect(engine::TypeBuilder<BulletCamera>& r);

    BulletCamera() : KvCameraBase(KvCameraTypes::BulletCamera) {}

    using KvCameraBase::OnKvEvent;
    void OnKvEvent(BulletCameraEvent kvEventData) override;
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
