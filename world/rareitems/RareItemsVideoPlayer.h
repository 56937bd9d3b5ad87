/*
 * Listens to the offer events while enabled and drives the VideoPlayer component on its own
 * object.
 */
#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "world/rareitems/RareItemsManagerEvent.h"

namespace engine {
class VideoPlayer;
}

// Plays the offered item's preview clip while the offer is up.
class RareItemsVideoPlayer : public engine::Behaviour,
                             public Korvane::Tools::Events::IKvEventListener<RareItemsManagerEvent> {
public:
    static void Reflect(engine::TypeBuilder<RareItemsVideoPlayer>& r);

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(RareItemsManagerEvent kvEventData) override;

    // Null until OnStart or the first event has found the component.
    engine::VideoPlayer* Player() const { return _videoPlayer.get(); }

private:
    // Found once and then kept; without it the events have no effect.
    engine::Ref<engine::VideoPlayer> _videoPlayer;
};
