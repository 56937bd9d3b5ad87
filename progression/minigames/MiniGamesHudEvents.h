#pragma once

#include <cstdint>

// Starts the running game's countdown.
struct MiniGamesUpdateTimerUIEvent {
    static void StartTimerUI();
};

// Plays the 3-2-1 before a game starts.
struct MiniGamesUpdateCountDownUIEvent {
    static void ShowCountDown();
};

enum class MiniGamesUpdateCounterUIEvents : uint8_t {
    ActivateCounterUI = 0,
    ActiveCounterUIWithTarget = 1,
    UpdateCounterUI = 2,
    DeActiveCounterUI = 3,
};

// The caught/total counter on the play screen.
struct MiniGamesUpdateCounterUIEvent {
    MiniGamesUpdateCounterUIEvents Event{};
    int Target = 0;
    int Count = 0;

    static void ActivateCounterUI();
    static void ActiveCounterUIWithTarget(int target);
    static void UpdateCounterUI(int count);
    static void DeActiveCounterUI();

private:
    static void Raise(MiniGamesUpdateCounterUIEvents kind);
    static MiniGamesUpdateCounterUIEvent _e;
};
