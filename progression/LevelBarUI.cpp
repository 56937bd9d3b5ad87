/*
 * Shows the fractional part of the level progress as an image fill. Enabling the component starts
 * listening and snaps the bar to the stored value; later progress events animate it through one
 * sequence. _currentValue holds the progress last asked for, not what the image shows, so level
 * crossings are counted between targets even when an animation is cut short.
 */
#include "progression/LevelBarUI.h"

#include <cmath>

#include "core/events/RegisterEvent.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "progression/LevelProgress.h"
#include "services/economy/PlayerPrefManager.h"

using Korvane::Tools::Events::RegisterEvent;

namespace {
float Fraction(float value) {
    // 2.25 gives 0.25 and 3.0 gives 0, so a full level reads as an empty bar.
    return value - std::floor(value);
}
}  // namespace

void LevelBarUI::Reflect(engine::TypeBuilder<LevelBarUI>& r) {
    // fillEase is not registered, so it keeps its default unless code assigns it.
    r.Field("fillerImage", &LevelBarUI::fillerImage).Field("fillDuration", &LevelBarUI::fillDuration);
}

void LevelBarUI::OnEnable() {
    RegisterEvent::KvEventStartListening<LevelEvent>(this);
    const float stored = PlayerPrefManager::LevelProgress();
    SetFill(Fraction(stored));
    _currentValue = stored;
}

void LevelBarUI::OnDisable() {
    RegisterEvent::KvEventStopListening<LevelEvent>(this);
}

void LevelBarUI::OnKvEvent(LevelEvent kvEventData) {
    if (kvEventData.Event != LevelEvents::OnUpdateLevelProgress) return;
    FillSequence(kvEventData.LevelProgressValue, Fraction(kvEventData.LevelProgressValue));
}

void LevelBarUI::UpdateProgressBar(float value, bool animate) {
    if (animate) {
        FillSequence(value, Fraction(value));
    } else {
        Instant(value, Fraction(value));
    }
}

void LevelBarUI::Instant(float value, float fillValue) {
    _sequence.Kill();
    SetFill(fillValue);
    _currentValue = value;
}

// A new update takes over from wherever the running fill stands.
void LevelBarUI::FillSequence(float value, float fillValue) {
    const float previous = _currentValue;
    // Set before the animation runs, so the next update compares against this target.
    _currentValue = value;
    _sequence.Kill();
    _sequence = engine::Tween::Sequence(this);
    if (LevelProgress::LevelsBetween(previous, value) > 0) {
        // From 1.75 to 2.25 the bar fills to 1, drops to 0 and then fills to 0.25. Several levels
        // gained at once still give a single full pass.
        _sequence.Append(FillTo(1.0f));
        engine::Ref<LevelBarUI> self(this);
        _sequence.AppendCallback([self] {
            if (self) self->SetFill(0.0f);
        });
        // At exactly 3.0 the emptied bar is already right, so no second fill is added.
        if (fillValue <= 0.0f) return;
    }
    _sequence.Append(FillTo(fillValue));
}

engine::TweenHandle LevelBarUI::FillTo(float end) {
    engine::Ref<engine::Image> image = fillerImage;
    return engine::Tween::To<float>(
               this, [image] { return image ? image->fillAmount() : 0.0f; },
               [image](float v) {
                   if (image) image->SetFillAmount(v);
               },
               end, fillDuration)
        .SetEase(fillEase);
}

void LevelBarUI::SetFill(float value) {
    if (fillerImage) fillerImage->SetFillAmount(value);
}

HC_REGISTER_TYPE(LevelBarUI, engine::Behaviour)
