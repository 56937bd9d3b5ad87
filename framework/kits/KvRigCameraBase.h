#pragma once

#include "engine/object/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "framework/kits/KvCameraBase.h"
#include "framework/kits/KvRigCamera.h"

// A camera that drives a rig virtual camera (the bullet and cinematic cameras): the rig, found on the
// object when content leaves it unset, and its field of view, set at once or tweened.
class KvRigCameraBase : public KvCameraBase {
public:
    static void Reflect(engine::TypeBuilder<KvRigCameraBase>& r);

    void SetFOV(float value, bool useTween) override;

    engine::Ref<KvRigCamera> rigCamera;
    float fovTweenDuration = 10.0f;
    bool fovDurationAsSpeed = true;
    engine::Ease fovEaseType = engine::Ease::Linear;

protected:
    explicit KvRigCameraBase(KvCameraTypes cameraType) : KvCameraBase(cameraType) {}

    // `rigCamera`, taken from this object when unset; null when there is none.
    KvRigCamera* ResolveRigCamera();
    // Shows or hides the rig's object; nothing until the rig is known.
    void SetRigActive(bool active);
    void SetLookAt(const engine::Ref<engine::Transform>& target);
    void SetFollow(const engine::Ref<engine::Transform>& target);

private:
    engine::TweenHandle fovTween;
};
