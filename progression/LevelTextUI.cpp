/*
 * Keeps a label in step with the player's level. Enabling reads the stored level, and while
 * enabled the label follows level update events, each of which also plays a punch on its
 * transform. The handle of the last punch is kept so the next one can finish it first.
 */
#include "progression/LevelTextUI.h"

#include "core/events/RegisterEvent.h"
#include "engine/object/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "services/economy/PlayerPrefManager.h"

using Korvane::Tools::Events::RegisterEvent;

void LevelTextUI::Reflect(engine::TypeBuilder<LevelTextUI>& r) {
    r.Field("levelText", &LevelTextUI::levelText)
        .Field("prefix", &LevelTextUI::prefix)
        .Field("suffix", &LevelTextUI::suffix)
        .Field("punchStrength", &LevelTextUI::punchStrength)
        .Field("punchDuration", &LevelTextUI::punchDuration)
        .Field("punchVibrato", &LevelTextUI::punchVibrato)
        .Field("punchElasticity", &LevelTextUI::punchElasticity);
}

void LevelTextUI::OnEnable() {
    RegisterEvent::KvEventStartListening<LevelEvent>(this);
    // Levels gained while this was disabled sent it no event, so the label is refreshed from
    // storage without a punch.
    Show(PlayerPrefManager::Level());
}

void LevelTextUI::OnDisable() {
    RegisterEvent::KvEventStopListening<LevelEvent>(this);
}

// The running punch is completed, not cut: a punch ends where it began, so the label keeps its size.
void LevelTextUI::OnKvEvent(LevelEvent kvEventData) {
    if (kvEventData.Event != LevelEvents::OnUpdateLevel) return;
    Show(kvEventData.LevelValue);
    // Show accepts an unset label, but the punch below dereferences it.
    if (!levelText) return;
    _tween.Kill(true);
    _tween = engine::Tween::DOPunchScale(*levelText->transform(), punchStrength, punchDuration, punchVibrato,
                                         punchElasticity);
}

void LevelTextUI::Show(int level) {
    if (levelText) levelText->SetText(prefix + std::to_string(level) + suffix);
}

HC_REGISTER_TYPE(LevelTextUI, engine::Behaviour)
HC_REGISTER_TYPE(Level, engine::Behaviour)
