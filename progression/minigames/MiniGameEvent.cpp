/*
 * Sends the mini-game life events through one static record: a sender writes the fields it owns,
 * then Raise stamps the kind and triggers it. Fields a sender leaves alone keep their last values,
 * so StartGame and LoseGame still carry the game data stored before them.
 */
#include "progression/minigames/MiniGameEvent.h"

#include "core/events/KvEventManager.h"

using Korvane::Tools::Events::KvEventManager;

MiniGameEvent MiniGameEvent::_e;
const KvRunStatics::Entry MiniGameEvent::_runReset{[] { _e = MiniGameEvent{}; }};

void MiniGameEvent::Raise(MiniGameEvents kind) {
    _e.Event = kind;
    KvEventManager::TriggerEvent(_e);
}

void MiniGameEvent::ActiveGame(const MiniGameData& gameData) {
    _e.GameData = gameData;
    Raise(MiniGameEvents::ActiveGame);
}

void MiniGameEvent::StartGame() {
    Raise(MiniGameEvents::StartGame);
}

void MiniGameEvent::WinGame(const MiniGameData& gameData) {
    _e.GameData = gameData;
    Raise(MiniGameEvents::WinGame);
}

void MiniGameEvent::LoseGame() {
    Raise(MiniGameEvents::LoseGame);
}

void MiniGameEvent::GetTime(float newTimerDuration) {
    _e.NewTimerDuration = newTimerDuration;
    Raise(MiniGameEvents::GetTime);
}
