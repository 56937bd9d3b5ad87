/*
 * Carries out camera requests and changes the field of view, at once or through a tween. Listening
 * lasts from OnEnable to OnDisable; OnKvEvent drops records for other camera types and passes the
 * rest to the virtual setters or, for an assignment, back to the assigner that asked. Both ways of
 * changing the field of view end in KvAimCameraEvent::OnFOVSet.
 */
#include "framework/kits/KvCameraBase.h"

#include "core/events/RegisterEvent.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"
#include "framework/kits/KvAimCameraEvent.h"
#include "framework/kits/KvCameraAssignerBase.h"

using Korvane::Tools::Events::RegisterEvent;

void KvCameraBase::Reflect(engine::TypeBuilder<KvCameraBase>& r) {
    r.Property("CameraType", &KvCameraBase::CameraType, &KvCameraBase::SetCameraTypeValue);
}

void KvCameraBase::OnEnable() {
    RegisterEvent::KvEventStartListening<KvCameraEvent>(this);
}

void KvCameraBase::OnDisable() {
    RegisterEvent::KvEventStopListening<KvCameraEvent>(this);
}

void KvCameraBase::OnKvEvent(KvCameraEvent kvEventData) {
    if (kvEventData.CameraType != _cameraType) return;
    switch (kvEventData.Event) {
        case KvCameraEvents::SetType:
            // Once the type changes, the camera answers only to the new one: after a UICamera
            // record turns it into AimCamera, further UICamera records pass it by.
            SetCameraType(kvEventData.CameraTypeToSet);
            break;
        case KvCameraEvents::SetPosition:
            SetPosition(kvEventData.Position);
            break;
        case KvCameraEvents::SetRotation:
            SetRotation(kvEventData.Rotation);
            break;
        case KvCameraEvents::AssignCamera:
            if (kvEventData.CameraAssigner) kvEventData.CameraAssigner->AssignCamera(this);
            break;
    }
}

void KvCameraBase::SetPosition(engine::Vector3 position) {
    transform()->SetPosition(position);
}

void KvCameraBase::SetRotation(engine::Quaternion rotation) {
    transform()->SetRotation(rotation);
}

void KvCameraBase::ApplyFieldOfView(float value, bool useTween, const std::function<float()>& get,
                                    const std::function<void(float)>& set, engine::TweenHandle& tween,
                                    FovTweenSettings settings) {
    if (!useTween) {
        set(value);
        KvAimCameraEvent::OnFOVSet();
        return;
    }
    // The old tween has to stop first, or two tweens would write the same field of view.
    tween.Kill();
    tween = engine::Tween::To<float>(engine::Ref<engine::Object>(this), get, set, value, settings.duration)
                .SetSpeedBased(settings.durationAsSpeed)
                .SetEase(settings.ease)
                .OnComplete([] { KvAimCameraEvent::OnFOVSet(); });
}

HC_REGISTER_TYPE(KvCameraBase, KvBehaviour)
