/*
 * Detaches the object from its parent first, then marks it to survive scene loads.
 */
#include "core/base/KvDDL.h"

#include "engine/object/Objects.h"

void KvDDL::Init() {
    gameObject()->transform()->SetParent(nullptr);
    engine::KeepAcrossLoads(gameObject());
}

HC_REGISTER_TYPE(KvDDL, KvBehaviour)
