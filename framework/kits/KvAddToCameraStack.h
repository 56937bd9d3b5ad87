#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"

// Appends a camera (its own, when `cameraToAdd` is unset) to the main camera's overlay stack on
// every enable; nothing takes it off again.
class KvAddToCameraStack : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<KvAddToCameraStack>& r);

    void OnEnable() override;

    engine::Ref<engine::Camera> cameraToAdd;
};
