#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class Camera;
class SceneObject;
class Transform;
}  // namespace engine

// The scene's holder of the cat's body, first-person camera and visible leg. The first holder to wake
// wins until it is destroyed; the getters give nothing until one has woken.
class PlayerData : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<PlayerData>& r);

    void OnCreate() override;

    static engine::Transform* PlayerTransform();
    static engine::Camera* PlayerCamera();
    static engine::SceneObject* PlayerCatLeg();

private:
    static engine::Ref<PlayerData> _instance;

    engine::Ref<engine::Transform> playerTransform;
    engine::Ref<engine::Camera> playerCamera;
    engine::Ref<engine::SceneObject> playerCatLeg;
};
