#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "services/economy/LevelEvent.h"

namespace engine {
class Image;
}

// Fills the level bar by the fraction of the stored progress. Passing a whole number fills to the
// top, empties and fills again; the level itself is raised where the progress is stored.
class LevelBarUI : public engine::Behaviour, public Korvane::Tools::Events::IKvEventListener<LevelEvent> {
public:
    static void Reflect(engine::TypeBuilder<LevelBarUI>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(LevelEvent kvEventData) override;

    void UpdateProgressBar(float value, bool animate);
    void Instant(float value, float fillValue);

    float CurrentValue() const { return _currentValue; }

    engine::Ref<engine::Image> fillerImage;
    float fillDuration = 1.0f;
    engine::Ease fillEase = engine::Ease::InOutSine;

private:
    void FillSequence(float value, float fillValue);
    engine::TweenHandle FillTo(float end);
    void SetFill(float value);

    float _currentValue = 0;
    engine::TweenSequence _sequence;
};
