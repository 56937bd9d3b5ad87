#pragma once

#include "core/events/IKvEventListener.h"
#include "progression/minigames/MgEvents.h"
#include "progression/minigames/MgWanderGame.h"

// The rat hunt: catch every target before the timer runs out.
class MgRatHuntGame : public MgWanderGame,
                      public Korvane::Tools::Events::IKvEventListener<MgRatHuntGameEvent> {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(MgRatHuntGameEvent kvEventData) override;

protected:
    MgWanderSet* FindSet() override;
};
