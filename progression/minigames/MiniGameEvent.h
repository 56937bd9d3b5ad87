#pragma once

#include <cstdint>

#include "core/base/KvRunStatics.h"
#include "progression/minigames/MiniGameData.h"

enum class MiniGameEvents : uint8_t { ActiveGame = 0, StartGame = 1, WinGame = 2, LoseGame = 3, GetTime = 4 };

// The running mini-game's life on the bus. Kinds that write no record carry the running game's
// data from its activation or win, which the timer, end panel and statistics rely on.
struct MiniGameEvent {
    MiniGameEvents Event{};
    MiniGameData GameData;
    float NewTimerDuration = 0.0f;

    static void ActiveGame(const MiniGameData& gameData);
    static void StartGame();
    static void WinGame(const MiniGameData& gameData);
    static void LoseGame();
    static void GetTime(float newTimerDuration);

private:
    static void Raise(MiniGameEvents kind);
    static MiniGameEvent _e;
    // A fresh run forgets the last run's game.
    static const KvRunStatics::Entry _runReset;
};
