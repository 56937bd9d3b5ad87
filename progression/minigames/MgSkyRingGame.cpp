/*
 * Runs the sky ring on top of MiniGame: activation and start both put the rings back to the first,
 * and the completion event from MgRings leads to WinGame, which hides them.
 */
#include "progression/minigames/MgSkyRingGame.h"

#include "core/events/RegisterEvent.h"
#include "engine/object/SceneObject.h"
#include "progression/minigames/MgRings.h"

using Korvane::Tools::Events::RegisterEvent;

void MgSkyRingGame::OnEnable() {
    MiniGame::OnEnable();
    RegisterEvent::KvEventStartListening<MgSkyRingGameEvent>(this);
}

void MgSkyRingGame::OnDisable() {
    RegisterEvent::KvEventStopListening<MgSkyRingGameEvent>(this);
    MiniGame::OnDisable();
}

void MgSkyRingGame::OnKvEvent(MgSkyRingGameEvent /*kvEventData*/) {
    WinGame();
}

MgRings* MgSkyRingGame::Rings() {
    if (!_rings) _rings = gameObject()->GetComponentInChildren<MgRings>(true);
    return _rings.get();
}

void MgSkyRingGame::ActiveGame() {
    MiniGame::ActiveGame();
    if (MgRings* rings = Rings()) rings->Active();
}

void MgSkyRingGame::StartGame() {
    MiniGame::StartGame();
    // A second reset after the one in ActiveGame, so the round starts at count 0 whatever was
    // passed in between.
    if (MgRings* rings = Rings()) rings->Active();
}

void MgSkyRingGame::WinGame() {
    MiniGame::WinGame();
    if (MgRings* rings = Rings()) rings->DeActive();
}

HC_REGISTER_TYPE(MgSkyRingGame, MiniGame)
