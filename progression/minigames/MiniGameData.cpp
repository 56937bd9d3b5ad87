/*
 * Registers the fields of the mini-game record with the engine's struct builder, each under its
 * own member name. The sceneObject field is registered with the authored ones, although each
 * activation overwrites it.
 */
#include "progression/minigames/MiniGameData.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Sprite.h"

void MiniGameData::Reflect(engine::StructBuilder<MiniGameData>& r) {
    r.Field("startPoint", &MiniGameData::startPoint)
        .Field("howToPlayIcon", &MiniGameData::howToPlayIcon)
        .Field("timerDuration", &MiniGameData::timerDuration)
        .Field("winMessage", &MiniGameData::winMessage)
        .Field("loseMessage", &MiniGameData::loseMessage)
        .Field("gameNameIcon", &MiniGameData::gameNameIcon)
        .Field("rewardFishAmount", &MiniGameData::rewardFishAmount)
        .Field("sceneObject", &MiniGameData::sceneObject);
}
