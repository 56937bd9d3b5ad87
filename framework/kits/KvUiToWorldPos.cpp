/*
 * Projects a world position plus an offset to screen space and moves this object's transform
 * there, with a camera that is looked up once and reused.
 */
#include "framework/kits/KvUiToWorldPos.h"

void KvUiToWorldPos::Reflect(engine::TypeBuilder<KvUiToWorldPos>& r) {
    r.Field("placementPosition", &KvUiToWorldPos::placementPosition).Field("offset", &KvUiToWorldPos::offset);
}

void KvUiToWorldPos::OnEnable() {
    if (!_mainCamera) _mainCamera = engine::Camera::main();
    if (!_mainCamera || !placementPosition) return;
    transform()->SetPosition(_mainCamera->WorldToScreenPoint(placementPosition->position() + offset));
}

HC_REGISTER_TYPE(KvUiToWorldPos, engine::Behaviour)
