#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The device's wall clock as local date and time, and in ticks of 100 ns since 1 January of the year
// 1, as the stored profile and offline times keep them.
struct KvLocalClock {
    KvLocalClock() = delete;

    // Local date and time as seconds since 1970-01-01 00:00 of the local calendar.
    static int64_t LocalNowSeconds();
    static int64_t LocalNowTicks();
    static int64_t UtcNowTicks();
    static int64_t TicksFromUnixSeconds(double seconds);
    // Local date and time with its fraction of a second.
    static double LocalNowSecondsPrecise();

    // "MM/dd/yyyy HH:mm:ss", whatever the device's own date order.
    static std::string FormatInvariant(int64_t localSeconds);
    // The reverse, for exactly that form with a valid date and time; none for anything else.
    static std::optional<int64_t> ParseInvariant(const std::string& text);

    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;
};
