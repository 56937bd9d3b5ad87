#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"

// Keeps its front turned to the main camera.
class KvBillboard : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<KvBillboard>& r);

    void OnCreate() override;
    void OnUpdate() override;

private:
    engine::Ref<engine::Camera> _mainCamera;
    const engine::Vector3 _offset{0, 0, -1};
};

// Sets how every canvas scaler follows the screen, from a reference resolution, on its first frame.
class KvScreenResolutionHandler : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<KvScreenResolutionHandler>& r);

    void OnStart() override;

    float width = 1080.0f;
    float height = 2160.0f;
    float referenceAspectRatio = 0.66f;
};
