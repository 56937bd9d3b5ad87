/*
 * Turns loading progress events into a bar position and a single completion callback, with the
 * state as the gate between the two.
 */
#include "framework/flow/KvLoading.h"

#include "core/events/RegisterEvent.h"

using Korvane::Tools::Events::RegisterEvent;

namespace {
constexpr float kComplete = 0.99f;
}

void KvLoading::Reflect(engine::TypeBuilder<KvLoading>& r) {
    r.Field("slider", &KvLoading::slider).Field("onProgressComplete", &KvLoading::onProgressComplete);
}

void KvLoading::OnKvEvent(KvLoadingEvent kvEventData) {
    UpdateProgress(kvEventData.Progress);
}

void KvLoading::OnEnable() {
    // Must come before the update below: a state left at Complete would make UpdateProgress return
    // early and the bar would keep its old value.
    _state = LoadingState::Nothing;
    UpdateProgress(0.0f);
    RegisterEvent::KvEventStartListening<KvLoadingEvent>(this);
}

void KvLoading::OnDisable() {
    RegisterEvent::KvEventStopListening<KvLoadingEvent>(this);
}

void KvLoading::UpdateProgress(float progress) {
    if (_state == LoadingState::Complete) return;
    if (_state == LoadingState::Nothing) _state = LoadingState::Progress;
    if (slider) slider->SetValue(progress);
    if (progress < kComplete) return;
    // Set before the callbacks run, so progress reported from inside one cannot complete the load
    // again. For example, 0.98 only moves the bar, while 0.99 snaps it to 1.
    _state = LoadingState::Complete;
    if (slider) slider->SetValue(1.0f);
    onProgressComplete.Invoke();
}

HC_REGISTER_TYPE(KvLoading, engine::Behaviour)
