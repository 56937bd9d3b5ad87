#pragma once

#include <cstdint>

enum class MusicOnEvents : uint8_t { OnStateChange = 0 };

// The stored music switch after the sound manager changed it.
struct MusicOnEvent {
    MusicOnEvents Event{};
    bool IsOn = false;

    static void OnStateChange(bool isOn);

private:
    static MusicOnEvent _e;
};
