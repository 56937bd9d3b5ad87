/*
 * Declares a progress listener whose state only moves forward, from Nothing through Progress to
 * Complete, until the next enable starts it over.
 */
#pragma once

#include <array>
#include <cstdint>

#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Codec.h"
#include "engine/ui/CallbackList.h"
#include "framework/flow/KvLoadingEvent.h"
#include "framework/ui/KvUIImageFiller.h"

// The loading scene's bar: follows the load's smoothed progress and completes once per enable.
class KvLoading : public engine::Behaviour, public Korvane::Tools::Events::IKvEventListener<KvLoadingEvent> {
public:
    enum class LoadingState : int32_t { Nothing = 0, Progress = 1, Complete = 2 };

    static void Reflect(engine::TypeBuilder<KvLoading>& r);

    void OnKvEvent(KvLoadingEvent kvEventData) override;
    void OnEnable() override;
    void OnDisable() override;
    // The event handler and OnEnable both come through here, so an override sees the initial 0 as
    // well as the reported values.
    virtual void UpdateProgress(float progress);

    LoadingState State() const { return _state; }

    // May be left empty; the state and the completion callbacks work without a bar.
    engine::Ref<KvUIImageFiller> slider;
    engine::CallbackList<> onProgressComplete;

protected:
    void SetState(LoadingState state) { _state = state; }

private:
    LoadingState _state = LoadingState::Nothing;
};
