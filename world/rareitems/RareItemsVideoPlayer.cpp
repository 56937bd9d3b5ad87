/*
 * Starts the preview clip on ShowItem and stops it on HideItem, and ignores the other offer
 * events. Both closing buttons raise HideItem, so the clip ends whichever is pressed.
 */
#include "world/rareitems/RareItemsVideoPlayer.h"

#include "core/events/RegisterEvent.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "world/rareitems/RareItemData.h"

using Korvane::Tools::Events::RegisterEvent;

// Nothing to set up in the scene data: the player is found among the object's own components.
void RareItemsVideoPlayer::Reflect(engine::TypeBuilder<RareItemsVideoPlayer>& /*r*/) {}

void RareItemsVideoPlayer::OnStart() {
    if (!_videoPlayer) _videoPlayer = GetComponent<engine::VideoPlayer>();
}

void RareItemsVideoPlayer::OnEnable() {
    RegisterEvent::KvEventStartListening<RareItemsManagerEvent>(this);
}

void RareItemsVideoPlayer::OnDisable() {
    RegisterEvent::KvEventStopListening<RareItemsManagerEvent>(this);
}

void RareItemsVideoPlayer::OnKvEvent(RareItemsManagerEvent kvEventData) {
    // An event may arrive before OnStart, so the lookup is repeated here.
    if (!_videoPlayer) _videoPlayer = GetComponent<engine::VideoPlayer>();
    if (!_videoPlayer) return;
    if (kvEventData.Event == RareItemsManagerEvents::ShowItem) {
        RareItemData* data = kvEventData.ItemData.get();
        // An entry without a clip starts nothing, and a clip already playing is not replaced or
        // restarted.
        if (data && data->video && !_videoPlayer->isPlaying()) {
            _videoPlayer->clip = data->video;
            _videoPlayer->Play();
        }
    } else if (kvEventData.Event == RareItemsManagerEvents::HideItem) {
        if (_videoPlayer->isPlaying()) _videoPlayer->Stop();
    }
}

HC_REGISTER_TYPE(RareItemsVideoPlayer, engine::Behaviour)
