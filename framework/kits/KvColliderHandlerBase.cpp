/*
 * Forwards on, off and trigger changes to one collider, with each method checking the reference
 * itself so that callers need not.
 */
#include "framework/kits/KvColliderHandlerBase.h"

void KvColliderHandlerBase::Reflect(engine::TypeBuilder<KvColliderHandlerBase>& r) {
    r.Field("collider", &KvColliderHandlerBase::collider)
        .Method("EnableCollider", &KvColliderHandlerBase::EnableCollider)
        .Method("DisableCollier", &KvColliderHandlerBase::DisableCollier)
        .Method("SetTrigger", &KvColliderHandlerBase::SetTrigger);
}

void KvColliderHandlerBase::EnableCollider() {
    if (collider) collider->SetEnabled(true);
}

void KvColliderHandlerBase::DisableCollier() {
    if (collider) collider->SetEnabled(false);
}

// Changes the trigger flag and makes no call to SetEnabled; switching on or off is left to the two
// methods above.
void KvColliderHandlerBase::SetTrigger(bool isTrigger) {
    if (collider) collider->SetIsTrigger(isTrigger);
}

HC_REGISTER_TYPE(KvColliderHandlerBase, engine::Behaviour)
