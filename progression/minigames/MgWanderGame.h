#pragma once

#include "engine/object/Ref.h"
#include "progression/minigames/MiniGame.h"

class MgWanderSet;

// A game of wandering targets: its set, the first among its children, runs with the game.
class MgWanderGame : public MiniGame {
public:
    void ActiveGame() override;
    void StartGame() override;
    void WinGame() override;

    MgWanderSet* Set();

protected:
    MgWanderGame() = default;
    void GetTime() override;
    virtual MgWanderSet* FindSet() = 0;

private:
    engine::Ref<MgWanderSet> _set;
};
