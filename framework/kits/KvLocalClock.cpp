#include "framework/kits/KvLocalClock.h"

#include <cmath>
#include <ctime>

#include "engine/time/Time.h"

namespace {

// Seconds the local calendar is ahead of UTC at `utc`.
int64_t LocalOffsetAt(std::time_t utc) {
    std::tm local{};
    localtime_r(&utc, &local);
    return static_cast<int64_t>(timegm(&local)) - static_cast<int64_t>(utc);
}

}  // namespace

int64_t KvLocalClock::LocalNowSeconds() {
    const double now = engine::Time::UtcNowSeconds();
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
    return UnixEpochTicks + static_cast<int64_t>(std::llround(seconds * static_cast<double>(TicksPerSecond)));
}
