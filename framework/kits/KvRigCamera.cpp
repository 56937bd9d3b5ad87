/*
 * Applies the rig's follow target, look-at target and field of view to the scene once per late
 * update.
 */
#include "framework/kits/KvRigCamera.h"

#include "engine/render/Camera.h"

void KvRigCamera::Reflect(engine::TypeBuilder<KvRigCamera>& r) {
    r.Field("fieldOfView", &KvRigCamera::fieldOfView)
        .Field("follow", &KvRigCamera::follow)
        .Field("lookAt", &KvRigCamera::lookAt);
}

void KvRigCamera::OnLateUpdate() {
    // The move comes before the turn, so the look direction is taken from the new position.
    if (follow) transform()->SetPosition(follow->position());
    if (lookAt) transform()->LookAt(*lookAt);
    // Written on every late update, so a value set directly on the camera lasts only until the
    // next one.
    if (auto* camera = GetComponent<engine::Camera>()) camera->fieldOfView = fieldOfView;
}

HC_REGISTER_TYPE(KvRigCamera, engine::Behaviour)
