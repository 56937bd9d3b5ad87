#pragma once

#include <cstdint>

enum class LevelEvents : uint8_t { OnUpdateLevelProgress = 0, OnUpdateLevel = 1 };

// The stored player level and level progress announce their changes with this record. Each raise
// writes only its own field: the other keeps the value of the previous raise.
struct LevelEvent {
    LevelEvents Event{};
    float LevelProgressValue = 0;
    int LevelValue = 0;

    static void OnUpdateLevelProgress(float value);
    static void OnUpdateLevel(int value);

private:
    static LevelEvent _e;
};
