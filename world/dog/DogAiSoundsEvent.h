#pragma once

#include <cstdint>

enum class DogAiSoundsEvents : uint8_t {
    PlayChasingSound = 0,
    StopChasingSound = 1,
};

// Starts and stops the dog's chase sound.
struct DogAiSoundsEvent {
    DogAiSoundsEvents Event{};

    static void PlayChasingSound();
    static void StopChasingSound();

private:
    static void Raise(DogAiSoundsEvents kind);
    static DogAiSoundsEvent _e;
};
