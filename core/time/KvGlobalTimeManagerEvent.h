#pragma once

#include <cstdint>

enum class GlobalTimeEvents : int32_t { DoRealTime = 0, StopTime = 1, DoFastMotion = 2, DoSlowMotion = 3 };

// Requests to the one writer of the global time scale.
struct KvGlobalTimeManagerEvent {
    GlobalTimeEvents Event{};
    // Fast and slow motion: back to real time after this many seconds of game time, when above 0.
    float NormalizeAfter = 0;
    // Slow motion: stop time after this many seconds of game time, when above 0.
    float StopTimeAfter = 0;

    static void DoRealTime();
    static void StopTime();
    static void DoFastMotion(float normalizeAfter);
    static void DoSlowMotion(float normalizeAfter, float stopTimeAfter);

private:
    static KvGlobalTimeManagerEvent _e;
};
