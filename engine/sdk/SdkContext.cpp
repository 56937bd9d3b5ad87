#include "engine/sdk/SdkContext.h"

#include <algorithm>
#include <cmath>

#include "engine/sdk/SdkLog.h"

namespace engine::sdk {

SdkContext::SdkContext(SdkSettings settings, Poster postToMainThread)
    : settings_(std::move(settings)),
      post_(std::move(postToMainThread)),
      urlOpener_(OpenUrlOnPlatform),
      randomState_(0x9E3779B97F4A7C15ull ^ settings_.seed) {}

void SdkContext::Tick(float realSeconds) {
    if (realSeconds > 0) now_ += realSeconds;
    // Timers started during this tick have higher ids and wait for the next one, so work that
    // reschedules itself cannot loop here forever.
    const TimerId newest = lastTimer_;
    for (;;) {
        auto due = timers_.end();
        // Rescanned after each run because work may add or cancel timers. Equal due times run in
        // starting order.
        for (auto it = timers_.begin(); it != timers_.end(); ++it) {
            if (it->id > newest || it->due > now_) continue;
            if (due == timers_.end() || it->due < due->due || (it->due == due->due && it->id < due->id))
                due = it;
        }
        if (due == timers_.end()) return;
        // Moved out and erased before running, since the work may change timers_ and invalidate
        // the iterator.
        Work work = std::move(due->work);
        timers_.erase(due);
        work();
    }
}

int64_t SdkContext::NowEpochMs() const {
    return settings_.clockEpochMs + static_cast<int64_t>(std::llround(now_ * 1000.0));
}

SdkContext::TimerId SdkContext::After(double seconds, Work work, const void* owner) {
    // Ids start at 1, so 0 never names a timer.
    const TimerId id = ++lastTimer_;
    timers_.push_back({id, now_ + std::max(0.0, seconds), std::move(work), owner});
    return id;
}

void SdkContext::Cancel(TimerId id) {
    std::erase_if(timers_, [id](const Timer& t) { return t.id == id; });
}

void SdkContext::CancelOwner(const void* owner) {
    std::erase_if(timers_, [owner](const Timer& t) { return t.owner == owner; });
}

bool SdkContext::IsPending(TimerId id) const {
    return std::any_of(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id; });
}

double SdkContext::Remaining(TimerId id) const {
    for (const auto& t : timers_)
        if (t.id == id) return std::max(0.0, t.due - now_);
    return 0;
}

void SdkContext::Post(Work work) const {
    if (post_) post_(std::move(work));
}

bool SdkContext::IsOnline() const {
    if (forcedOffline_) return false;
    // Without a reachability function the platform counts as online.
    return reachable_ ? reachable_() : true;
}

void SdkContext::OpenUrl(const std::string& url) const {
    if (urlOpener_) urlOpener_(url);
}

uint64_t SdkContext::NextRandom() {
    // splitmix64: small, fast and the same on every platform.
    uint64_t z = (randomState_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

bool SdkContext::Chance(double p) {
    if (p <= 0) return false;
    if (p >= 1) return true;
    // The top 53 bits, scaled by 2^-53, give a double from 0 up to but excluding 1. The early
    // returns above draw nothing from the stream.
    return static_cast<double>(NextRandom() >> 11) * (1.0 / 9007199254740992.0) < p;
}

}  // namespace engine::sdk
