#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/object/Ref.h"
#include "progression/minigames/MgEvents.h"
#include "progression/minigames/MiniGame.h"

class MgRings;

// The sky ring: fly, climb or jump through the rings in order. Extra time goes on from the
// current ring.
class MgSkyRingGame : public MiniGame, public Korvane::Tools::Events::IKvEventListener<MgSkyRingGameEvent> {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(MgSkyRingGameEvent kvEventData) override;

    void ActiveGame() override;
    void StartGame() override;
    void WinGame() override;

    MgRings* Rings();

private:
    engine::Ref<MgRings> _rings;
};
