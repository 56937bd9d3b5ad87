/*
 * Turns objects by the main camera's rotation on each update, and picks once, on start, whether
 * canvases scale by width or height. The two behaviours share no state.
 */
#include "framework/kits/KvBillboard.h"

#include "engine/input/Input.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/ui/CanvasScaler.h"

void KvBillboard::Reflect(engine::TypeBuilder<KvBillboard>&) {}

void KvBillboard::OnCreate() {
    _mainCamera = engine::Camera::main();
}

void KvBillboard::OnUpdate() {
    if (!_mainCamera) return;
    engine::Transform* t = transform();
    // The target lies one unit along the camera's local minus z from the object, so the camera's
    // rotation counts but not its place: with an unrotated camera, an object at (2, 0, 5) looks at
    // (2, 0, 4).
    t->LookAt(t->position() + _mainCamera->transform()->rotation() * _offset, t->up());
}

void KvScreenResolutionHandler::Reflect(engine::TypeBuilder<KvScreenResolutionHandler>& r) {
    r.Field("width", &KvScreenResolutionHandler::width).Field("height", &KvScreenResolutionHandler::height);
}

// Follow height (1) when the screen is at least as wide as the reference, else follow width (0).
void KvScreenResolutionHandler::OnStart() {
    // The defaults give 1080 / 2160 = 0.5, replacing the field's 0.66; a 1080 by 2400 screen
    // (0.45) then gets 0, a 1080 by 1920 one (0.5625) gets 1.
    referenceAspectRatio = width / height;
    const float screenAspect = static_cast<float>(engine::Screen::width()) /
                               static_cast<float>(std::max(1, engine::Screen::height()));
    for (engine::CanvasScaler* scaler : engine::FindObjectsOfType<engine::CanvasScaler>()) {
        scaler->matchWidthOrHeight = referenceAspectRatio <= screenAspect ? 1.0f : 0.0f;
    }
}

HC_REGISTER_TYPE(KvBillboard, engine::Behaviour)
HC_REGISTER_TYPE(KvScreenResolutionHandler, engine::Behaviour)
