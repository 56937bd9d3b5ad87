#pragma once

#include <cstdint>

enum class SoundOnEvents : uint8_t { OnStateChange = 0 };

// The stored sound switch after the sound manager changed it.
struct SoundOnEvent {
    SoundOnEvents Event{};
    bool IsOn = false;

    static void OnStateChange(bool isOn);

private:
    static SoundOnEvent _e;
};
