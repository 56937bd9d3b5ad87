#pragma once

#include "framework/kits/CinematicCameraEvent.h"
#include "framework/kits/KvRigCameraBase.h"

// Drives a rig virtual camera from CinematicCameraEvent. Enabling, disabling and placing act on `rigCamera`
// only once it is set in content or found by a look-at, follow or field-of-view request.
class CinematicCamera : public KvRigCameraBase,
                        public Korvane::Tools::Events::IKvEventListener<CinematicCameraEvent> {
public:
    CinematicCamera() : KvRigCameraBase(KvCameraTypes::CinematicCamera) {}

    using KvCameraBase::OnKvEvent;
    void OnKvEvent(CinematicCameraEvent kvEventData) override;
    void OnEnable() override;
    void OnDisable() override;
};
