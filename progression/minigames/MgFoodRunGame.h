#pragma once

#include "core/events/IKvEventListener.h"
#include "progression/minigames/MgEvents.h"
#include "progression/minigames/MgWanderGame.h"

// The food run: catch every target before the timer runs out.
class MgFoodRunGame : public MgWanderGame,
                      public Korvane::Tools::Events::IKvEventListener<MgFoodRunGameEvent> {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(MgFoodRunGameEvent kvEventData) override;

protected:
    MgWanderSet* FindSet() override;
};
