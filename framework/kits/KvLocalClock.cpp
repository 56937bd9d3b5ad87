/*
 * Converts the engine's UTC time to local calendar time, to ticks and to a fixed text form. Local
 * time is kept as Unix seconds with the zone offset added, so gmtime_r and timegm, which apply no
 * zone, can format and parse it. Such values may be compared with each other but not with UTC
 * seconds.
 */
#include "framework/kits/KvLocalClock.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/time/Time.h"

namespace {

// Seconds the local calendar is ahead of UTC at `utc`.
int64_t LocalOffsetAt(std::time_t utc) {
    std::tm local{};
    localtime_r(&utc, &local);
    // timegm reads the local fields as if they were UTC, so the difference is the offset, daylight
    // saving included. At two hours ahead, 12:00 UTC shows as 14:00 and the result is 7200.
    return static_cast<int64_t>(timegm(&local)) - static_cast<int64_t>(utc);
}

}  // namespace

int64_t KvLocalClock::LocalNowSeconds() {
    const double now = engine::Time::UtcNowSeconds();
    // floor rounds down before 1970 too: -0.5 becomes -1, where a plain cast would give 0.
    const auto whole = static_cast<int64_t>(std::floor(now));
    return whole + LocalOffsetAt(static_cast<std::time_t>(whole));
}

int64_t KvLocalClock::LocalNowTicks() {
    const double now = engine::Time::UtcNowSeconds();
    const auto whole = static_cast<int64_t>(std::floor(now));
    return TicksFromUnixSeconds(now + static_cast<double>(LocalOffsetAt(static_cast<std::time_t>(whole))));
}

int64_t KvLocalClock::UtcNowTicks() {
    return TicksFromUnixSeconds(engine::Time::UtcNowSeconds());
}

int64_t KvLocalClock::TicksFromUnixSeconds(double seconds) {
    // One second after the Unix epoch gives 621355968010000000. Present-day seconds in a double
    // are about two ticks apart, so the last digit is not exact.
    return UnixEpochTicks + static_cast<int64_t>(std::llround(seconds * static_cast<double>(TicksPerSecond)));
}

double KvLocalClock::LocalNowSecondsPrecise() {
    const double now = engine::Time::UtcNowSeconds();
    const auto whole = static_cast<int64_t>(std::floor(now));
    return now + static_cast<double>(LocalOffsetAt(static_cast<std::time_t>(whole)));
}

std::string KvLocalClock::FormatInvariant(int64_t localSeconds) {
    const auto t = static_cast<std::time_t>(localSeconds);
    std::tm parts{};
    gmtime_r(&t, &parts);
    char buffer[96];
    std::snprintf(buffer, sizeof(buffer), "%02d/%02d/%04d %02d:%02d:%02d", parts.tm_mon + 1, parts.tm_mday,
                  parts.tm_year + 1900, parts.tm_hour, parts.tm_min, parts.tm_sec);
    return buffer;
}

std::optional<int64_t> KvLocalClock::ParseInvariant(const std::string& text) {
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0, used = 0;
    if (text.size() != 19) return std::nullopt;
    // %2d also accepts a single digit, so %n must confirm that the match used the whole text:
    // "1/02/2024 10:00:00x" has 19 characters but stops at 18. %n does not count toward the 6.
    if (std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%n", &month, &day, &year, &hour, &minute, &second,
                    &used) != 6 ||
        used != 19) {
        return std::nullopt;
    }
    // The lower bounds matter because %2d accepts "-1"; the length of the month is checked after
    // timegm.
    if (month < 1 || month > 12 || day < 1 || day > 31 || year < 1 || hour > 23 || minute > 59 ||
        second > 59 || hour < 0 || minute < 0 || second < 0) {
        return std::nullopt;
    }
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    const std::time_t seconds = timegm(&parts);
    // timegm moves 31 April to 1 May: such a date is not one.
    if (parts.tm_mday != day || parts.tm_mon != month - 1) return std::nullopt;
    return static_cast<int64_t>(seconds);
}
