#pragma once

namespace engine {

// Keeps windowed frames from coming faster than a set rate, so a run of N frames covers about the
// same game time on any machine. It keeps a schedule of frame starts one interval apart rather than
// timing each frame alone, so short and long frames even out; after a stall it starts a new
// schedule instead of racing to catch up. Times are seconds on any steady clock.
class FrameLimiter {
public:
    // A rate of 0 or below leaves frames unpaced.
    explicit FrameLimiter(double framesPerSecond);

    // Where vsync already paces frames the limiter is only a safety net for drivers that accept a
    // swap interval and then do not wait: it caps a little above the display's rate, so it never
    // fights the display's own pacing. Without vsync it caps at the display's rate.
    static FrameLimiter ForDisplay(int refreshHz, bool vsync);

    bool capped() const { return interval_ > 0.0; }
    double interval() const { return interval_; }

    // How long to wait at `now` before the next frame may start.
    double WaitBeforeNextFrame(double now) const;
    // A frame starts at `now` (after waiting).
    void FrameStarted(double now);

private:
    double interval_ = 0.0;
    double nextStart_ = 0.0;
    bool started_ = false;
};

}  // namespace engine
