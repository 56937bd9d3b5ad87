/*
 * Ties a set of wandering targets to the steps of a MiniGame: each override runs the base step
 * first, then acts on the set.
 */
#include "progression/minigames/MgWanderGame.h"

#include "progression/minigames/MgWanderSet.h"

MgWanderSet* MgWanderGame::Set() {
    if (!_set) _set = FindSet();
    return _set.get();
}

void MgWanderGame::ActiveGame() {
    // The base goes first because it switches the game's object on, and the set gathers only
    // active targets.
    MiniGame::ActiveGame();
    if (MgWanderSet* set = Set()) set->Active();
}

void MgWanderGame::StartGame() {
    MiniGame::StartGame();
    if (MgWanderSet* set = Set()) set->Run();
}

void MgWanderGame::WinGame() {
    MiniGame::WinGame();
    if (MgWanderSet* set = Set()) set->Stop();
}

// Targets still running go on; caught ones stay off.
void MgWanderGame::GetTime() {
    MiniGame::GetTime();
    if (MgWanderSet* set = Set()) set->RunWithoutCountReset();
}

HC_REGISTER_TYPE(MgWanderGame, MiniGame)
