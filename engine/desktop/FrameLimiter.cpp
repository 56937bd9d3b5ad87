#include "engine/desktop/FrameLimiter.h"

#include <algorithm>

namespace engine {

namespace {
// Displays that do not report their rate are taken to run at this one.
constexpr int kAssumedRefreshHz = 60;
// Above the display's rate by this share when vsync is on.
constexpr double kVsyncHeadroom = 1.05;
}  // namespace

FrameLimiter::FrameLimiter(double framesPerSecond)
    : interval_(framesPerSecond > 0.0 ? 1.0 / framesPerSecond : 0.0) {}

FrameLimiter FrameLimiter::ForDisplay(int refreshHz, bool vsync) {
    double rate = refreshHz > 0 ? refreshHz : kAssumedRefreshHz;
    return FrameLimiter(vsync ? rate * kVsyncHeadroom : rate);
}

double FrameLimiter::WaitBeforeNextFrame(double now) const {
    if (!capped() || !started_) return 0.0;
    return std::max(0.0, nextStart_ - now);
}

void FrameLimiter::FrameStarted(double now) {
    if (!capped()) return;
    // More than a whole interval late: the old schedule is gone, do not rush frames to meet it.
    bool behind = !started_ || now - nextStart_ > interval_;
    nextStart_ = (behind ? now : nextStart_) + interval_;
    started_ = true;
}

}  // namespace engine
