#pragma once

#include "framework/kits/BulletCameraEvent.h"
#include "framework/kits/KvRigCameraBase.h"

// Drives a rig virtual camera from BulletCameraEvent. Enabling, disabling act on `rigCamera`
// only once it is set in content or found by a look-at, follow or field-of-view request.
class BulletCamera : public KvRigCameraBase,
                     public Korvane::Tools::Events::IKvEventListener<BulletCameraEvent> {
public:
    BulletCamera() : KvRigCameraBase(KvCameraTypes::BulletCamera) {}

    using KvCameraBase::OnKvEvent;
    void OnKvEvent(BulletCameraEvent kvEventData) override;
    void OnEnable() override;
    void OnDisable() override;
};
