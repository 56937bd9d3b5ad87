#pragma once

#include <cstdint>

// The device's wall clock as local date and time, and in ticks of 100 ns since 1 January of the year
// 1, as the stored profile and offline times keep them.
struct KvLocalClock {
    KvLocalClock() = delete;

    // Local date and time as seconds since 1970-01-01 00:00 of the local calendar.
    static int64_t LocalNowSeconds();
    static int64_t LocalNowTicks();
    static int64_t UtcNowTicks();
    static int64_t TicksFromUnixSeconds(double seconds);

    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;
};
