/*
 * Listens for television events while enabled and turns them into power and channel changes. Power
 * on picks a random clip, and channel steps move through the list in a circle. Both then raise an
 * event carrying the new index.
 */
#include "world/props/TvScreen.h"

#include "core/events/RegisterEvent.h"
#include "engine/math/Random.h"
#include "engine/object/SceneObject.h"
#include "engine/video/VideoPlayer.h"

using Korvane::Tools::Events::RegisterEvent;

void TvScreen::Reflect(engine::TypeBuilder<TvScreen>& r) {
    r.Field("videoPlayer", &TvScreen::videoPlayer).Field("videoClips", &TvScreen::videoClips);
}

void TvScreen::OnEnable() { RegisterEvent::KvEventStartListening<TvScreenEvent>(this); }

void TvScreen::OnDisable() { RegisterEvent::KvEventStopListening<TvScreenEvent>(this); }

void TvScreen::OnKvEvent(TvScreenEvent kvEventData) {
    switch (kvEventData.Event) {
        case TvScreenEvents::SetPower:
            Toggle();
            break;
        case TvScreenEvents::SetChannel:
            if (_isPowerOn) StepChannel(kvEventData.ChannelPrevious);
            break;
        case TvScreenEvents::SetPowerOff:
            if (_isPowerOn) Toggle();
            break;
        // This screen raises this event itself and also receives it, so it must not react by
        // changing channel.
        case TvScreenEvents::CurrentChannelNumber:
            break;
    }
}

void TvScreen::Toggle() {
    // With no clips the power state never changes, so PlayChannel is not reached with an empty
    // list.
    if (videoClips.empty()) return;
    _isPowerOn = !_isPowerOn;
    if (videoPlayer) videoPlayer->gameObject()->SetActive(_isPowerOn);
    if (!_isPowerOn) return;
    _currentChannel = engine::Random::Range(0, static_cast<int>(videoClips.size()));
    PlayChannel();
    TvScreenEvent::CurrentChannelNumber(_currentChannel);
}

void TvScreen::StepChannel(bool previous) {
    const int count = static_cast<int>(videoClips.size());
    if (count == 0) return;
    // Adding count - 1 steps back without a negative remainder: with 4 clips, previous from 0
    // gives 3 % 4 = 3, and next from 3 gives 4 % 4 = 0.
    _currentChannel = (_currentChannel + (previous ? count - 1 : 1)) % count;
    TvScreenEvent::CurrentChannelNumber(_currentChannel);
    PlayChannel();
}

void TvScreen::PlayChannel() {
    if (videoPlayer) videoPlayer->PlayClip(videoClips[static_cast<size_t>(_currentChannel)].get());
}

HC_REGISTER_TYPE(TvScreen, engine::Behaviour)
