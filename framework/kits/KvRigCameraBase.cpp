/*
 * Forwards targets, visibility and field of view to a rig camera component. The setters for
 * targets and field of view look the rig up on demand, and do nothing to a rig when none is found.
 */
#include "framework/kits/KvRigCameraBase.h"

#include "engine/object/SceneObject.h"

void KvRigCameraBase::Reflect(engine::TypeBuilder<KvRigCameraBase>& r) {
    r.Field("rigCamera", &KvRigCameraBase::rigCamera)
        .Field("fovTweenDuration", &KvRigCameraBase::fovTweenDuration)
        .Field("fovDurationAsSpeed", &KvRigCameraBase::fovDurationAsSpeed)
        .Field("fovEaseType", &KvRigCameraBase::fovEaseType);
}

// The found component is kept in the field, so later calls skip the lookup; while none is found,
// each call tries again.
KvRigCamera* KvRigCameraBase::ResolveRigCamera() {
    if (!rigCamera) rigCamera = GetComponent<KvRigCamera>();
    return rigCamera.get();
}

// Uses the field as it stands, without a lookup, so a rig left unset must have been resolved by an
// earlier call.
void KvRigCameraBase::SetRigActive(bool active) {
    if (rigCamera) rigCamera->gameObject()->SetActive(active);
}

void KvRigCameraBase::SetLookAt(const engine::Ref<engine::Transform>& target) {
    if (ResolveRigCamera()) rigCamera->lookAt = target;
}

void KvRigCameraBase::SetFollow(const engine::Ref<engine::Transform>& target) {
    if (ResolveRigCamera()) rigCamera->follow = target;
}

void KvRigCameraBase::SetFOV(float value, bool useTween) {
    ResolveRigCamera();
    // The getter and setter test the rig each time they run, not just now, because a tween may
    // call them after the rig has gone. They capture this, and so use the current rigCamera.
    ApplyFieldOfView(
        value, useTween, [this] { return rigCamera ? rigCamera->fieldOfView : 0.0f; },
        [this](float v) {
            if (rigCamera) rigCamera->fieldOfView = v;
        },
        fovTween, {fovTweenDuration, fovDurationAsSpeed, fovEaseType});
}

HC_REGISTER_TYPE(KvRigCameraBase, KvCameraBase)
