/*
 * Runs a timed ramp between 0 and 1 and writes it to an image's fill amount or a canvas group's
 * alpha. Fill and UnFill set up a run through StartRun, and the base OnUpdate advances it. The
 * subclasses call the base step first and then copy the current value to their target, so the
 * order inside their overrides matters.
 */
#include "framework/ui/KvFillerBase.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

void KvFillerBase::Reflect(engine::TypeBuilder<KvFillerBase>& r) {
    r.Field("setValueOnStart", &KvFillerBase::setValueOnStart)
        .Field("valueOnStart", &KvFillerBase::valueOnStart)
        .Field("fillTime", &KvFillerBase::fillTime)
        .Field("fillOnStart", &KvFillerBase::fillOnStart)
        .Field("onFill", &KvFillerBase::onFill)
        .Field("onUnFill", &KvFillerBase::onUnFill);
    r.Method("Fill", &KvFillerBase::Fill).Method("UnFill", &KvFillerBase::UnFill);
}

void KvFillerBase::OnStart() {
    Init();
}

void KvFillerBase::Init() {
    _currentValue = valueOnStart;
    // Fill() replaces the value just set with 0, but the subclasses still show valueOnStart until
    // their first update.
    if (fillOnStart) Fill();
}

void KvFillerBase::Fill() {
    StartRun(FillingState::Fill);
}

void KvFillerBase::UnFill() {
    StartRun(FillingState::UnFill);
}

void KvFillerBase::StartRun(FillingState state) {
    _fillState = FillingState::None;
    _canFill = false;
    const bool fill = state == FillingState::Fill;
    // A run ignores the value reached so far: UnFill() called at 0.4 begins at 1.
    _currentValue = fill ? 0.0f : 1.0f;
    _initialVal = _currentValue;
    _targetVal = fill ? 1.0f : 0.0f;
    _t = 0.0f;
    _startTime = engine::Time::time();
    _fillState = state;
    _canFill = true;
}

// The callbacks run just before the subclass's last write of the value.
void KvFillerBase::OnUpdate() {
    if (!_canFill) return;
    // Each frame adds its share of the run. With fillTime 0.5 and frames of 0.1 seconds, _t is 0.6
    // after three steps, which gives 0.6 on a fill and 0.4 on an unfill.
    _t += engine::Time::deltaTime() / fillTime;
    // The clamp keeps a long last frame from pushing the value past its target.
    _currentValue = _initialVal + (_targetVal - _initialVal) * std::clamp(_t, 0.0f, 1.0f);
    // The end is taken from the clock and must lie beyond fillTime, so the value can sit at its
    // target for a frame before the callbacks run.
    if (engine::Time::time() - _startTime <= fillTime) return;
    _canFill = false;
    const FillingState ended = _fillState;
    if (ended == FillingState::Fill) onFill.Invoke();
    if (ended == FillingState::UnFill) onUnFill.Invoke();
    _fillState = FillingState::None;
}

void KvImageFiller::Reflect(engine::TypeBuilder<KvImageFiller>& r) {
    r.Field("img", &KvImageFiller::img);
}

void KvImageFiller::Init() {
    KvFillerBase::Init();
    // A reference that is not set falls back to the image on the same object.
    if (!img) img = GetComponent<engine::Image>();
    if (img && setValueOnStart) img->SetFillAmount(valueOnStart);
}

void KvImageFiller::OnUpdate() {
    // Read before the base step, which clears the flag on the last frame; testing it afterwards
    // would leave the final value unwritten.
    const bool running = CanFill();
    KvFillerBase::OnUpdate();
    if (running && img) img->SetFillAmount(CurrentValue());
}

void KvCanvasGroupFiller::Reflect(engine::TypeBuilder<KvCanvasGroupFiller>& r) {
    r.Field("canvasGroup", &KvCanvasGroupFiller::canvasGroup);
}

void KvCanvasGroupFiller::Init() {
    KvFillerBase::Init();
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
    // With setValueOnStart off, the group keeps its own alpha until a run begins.
    if (canvasGroup && setValueOnStart) canvasGroup->alpha = valueOnStart;
}

void KvCanvasGroupFiller::OnUpdate() {
    // Taken before the base step for the same reason as in the image filler: the last value must
    // still be written.
    const bool running = CanFill();
    KvFillerBase::OnUpdate();
    if (running && canvasGroup) canvasGroup->alpha = CurrentValue();
}

HC_REGISTER_TYPE(KvFillerBase, engine::Behaviour)
HC_REGISTER_TYPE(KvImageFiller, KvFillerBase)
HC_REGISTER_TYPE(KvCanvasGroupFiller, KvFillerBase)
