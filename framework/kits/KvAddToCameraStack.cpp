/*
 * Adds a camera to the main camera's stack whenever the component is enabled.
 */
#include "framework/kits/KvAddToCameraStack.h"

void KvAddToCameraStack::Reflect(engine::TypeBuilder<KvAddToCameraStack>& r) {
    r.Field("cameraToAdd", &KvAddToCameraStack::cameraToAdd);
}

void KvAddToCameraStack::OnEnable() {
    engine::Camera* camera = cameraToAdd ? cameraToAdd.get() : GetComponent<engine::Camera>();
    engine::Camera* main = engine::Camera::main();
    // With no main camera at this moment, nothing is added until the next enable.
    if (!camera || !main) return;
    main->stack.emplace_back(camera);
}

HC_REGISTER_TYPE(KvAddToCameraStack, engine::Behaviour)
