#pragma once

#include <vector>

#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "world/props/TvScreenEvent.h"

namespace engine {
class VideoClip;
class VideoPlayer;
}  // namespace engine

// The television: the remote switches it on (on a random channel) and off and steps through the
// channels; every channel it shows is announced for the television task.
class TvScreen : public engine::Behaviour, public Korvane::Tools::Events::IKvEventListener<TvScreenEvent> {
public:
    static void Reflect(engine::TypeBuilder<TvScreen>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(TvScreenEvent kvEventData) override;

    bool isPowerOn() const { return _isPowerOn; }
    int currentChannel() const { return _currentChannel; }

    engine::Ref<engine::VideoPlayer> videoPlayer;
    std::vector<engine::Ref<engine::VideoClip>> videoClips;

private:
    void Toggle();
    void StepChannel(bool previous);
    void PlayChannel();

    bool _isPowerOn = false;
    int _currentChannel = 0;
};
