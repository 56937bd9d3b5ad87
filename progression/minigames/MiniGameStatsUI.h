/*
 * Declares the card that shows one game's saved statistics, with one object for a game not yet
 * tried and another for the figures.
 */
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

class MiniGameStatsSo;

// A game's statistics card, read afresh each time it is shown.
class MiniGameStatsUI : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<MiniGameStatsUI>& r);

    void OnEnable() override;

    // Required: without it OnEnable returns at once and the card stays as it was.
    engine::Ref<MiniGameStatsSo> stats;
    // Each reference from here down is optional and is skipped when unset.
    engine::Ref<engine::SceneObject> noAttempts;
    engine::Ref<engine::SceneObject> afterAttempts;
    engine::Ref<engine::Text> attemptsText;
    engine::Ref<engine::Text> clearTimeText;
    engine::Ref<engine::Image> rankImage;
    engine::Ref<engine::Text> bestTimeText;
};
