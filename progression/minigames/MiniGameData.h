#pragma once

#include <string>

#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class SceneObject;
class Sprite;
class Transform;
}  // namespace engine

// One mini-game's authored record; `sceneObject` is filled in with the game's own object each time
// it is activated, so whoever ends the game can switch it off.
struct MiniGameData {
    engine::Ref<engine::Transform> startPoint;
    engine::Ref<engine::Sprite> howToPlayIcon;
    float timerDuration = 60.0f;
    std::string winMessage = "This is some dummy win message";
    std::string loseMessage = "This is some dummy lose message";
    engine::Ref<engine::Sprite> gameNameIcon;
    int rewardFishAmount = 0;
    engine::Ref<engine::SceneObject> sceneObject;

    static void Reflect(engine::StructBuilder<MiniGameData>& r);
};
