/*
 * Lets code without a reference to the scene reach the cat's parts through static getters that
 * read one remembered holder.
 */
#include "world/player/PlayerData.h"

#include "engine/object/SceneObject.h"
#include "engine/render/Camera.h"

engine::Ref<PlayerData> PlayerData::_instance;

void PlayerData::Reflect(engine::TypeBuilder<PlayerData>& r) {
    r.Field("playerTransform", &PlayerData::playerTransform)
        .Field("playerCamera", &PlayerData::playerCamera)
        .Field("playerCatLeg", &PlayerData::playerCatLeg);
}

void PlayerData::OnCreate() {
    if (!_instance) _instance = this;
}

engine::Transform* PlayerData::PlayerTransform() {
    // Testing _instance first covers a call made before any holder exists; the result can also be
    // null because the field was left unset.
    return _instance ? _instance->playerTransform.get() : nullptr;
}

engine::Camera* PlayerData::PlayerCamera() {
    return _instance ? _instance->playerCamera.get() : nullptr;
}

engine::SceneObject* PlayerData::PlayerCatLeg() {
    return _instance ? _instance->playerCatLeg.get() : nullptr;
}

HC_REGISTER_TYPE(PlayerData, engine::Component)
