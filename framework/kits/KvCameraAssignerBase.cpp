/*
 * Sends a camera request that carries this object; each listening camera of the wanted type
 * answers by calling AssignCamera on it, so several matches mean several calls.
 */
#include "framework/kits/KvCameraAssignerBase.h"

#include "framework/kits/KvCameraEvent.h"

void KvCameraAssignerBase::Reflect(engine::TypeBuilder<KvCameraAssignerBase>& r) {
    r.Field("assignToCamera", &KvCameraAssignerBase::assignToCamera)
        .Method("AssignMe", &KvCameraAssignerBase::AssignMe);
}

void KvCameraAssignerBase::AssignMe() {
    KvCameraEvent::AssignCamera(assignToCamera, this);
}

HC_REGISTER_TYPE(KvCameraAssignerBase, engine::Behaviour)
