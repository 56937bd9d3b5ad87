#pragma once

#include <string>

#include "core/events/IKvEventListener.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TweenHandle.h"
#include "services/economy/LevelEvent.h"

namespace engine {
class Text;
}

// The level number, with a punch each time it rises.
class LevelTextUI : public engine::Behaviour, public Korvane::Tools::Events::IKvEventListener<LevelEvent> {
public:
    static void Reflect(engine::TypeBuilder<LevelTextUI>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(LevelEvent kvEventData) override;

    engine::Ref<engine::Text> levelText;
    std::string prefix;
    std::string suffix;
    engine::Vector3 punchStrength{0.2f, 0.2f, 0.0f};
    float punchDuration = 0.2f;
    int punchVibrato = 5;
    float punchElasticity = 0.5f;

private:
    void Show(int level);

    engine::TweenHandle _tween;
};

// Marks the level display in a scene; no behaviour.
class Level : public engine::Behaviour {};
