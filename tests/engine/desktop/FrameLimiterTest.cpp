#include <gtest/gtest.h>

#include "engine/desktop/FrameLimiter.h"

using engine::FrameLimiter;

namespace {

// Runs `frames` frames that each take `work` seconds, waiting as the limiter says; returns the
// time the last one ended.
double Play(FrameLimiter& limiter, double now, int frames, double work) {
    for (int i = 0; i < frames; ++i) {
        now += limiter.WaitBeforeNextFrame(now);
        limiter.FrameStarted(now);
        now += work;
    }
    return now;
}

}  // namespace

TEST(FrameLimiterTest, FastFramesWaitOutTheIntervalSlowOnesDoNot) {
    FrameLimiter limiter(50.0);  // 20 ms
    EXPECT_DOUBLE_EQ(0.0, limiter.WaitBeforeNextFrame(0.0)) << "the first frame starts at once";
    limiter.FrameStarted(1.0);
    EXPECT_NEAR(0.016, limiter.WaitBeforeNextFrame(1.004), 1e-9) << "a 4 ms frame waits the rest";
    EXPECT_DOUBLE_EQ(0.0, limiter.WaitBeforeNextFrame(1.030)) << "a 30 ms frame does not wait";
    // 600 frames of 1 ms cover 600 intervals, whatever the machine.
    FrameLimiter pace(60.0);
    EXPECT_NEAR(600.0 / 60.0, Play(pace, 0.0, 601, 0.001) - 0.001, 1e-6);
}

TEST(FrameLimiterTest, ShortAndLongFramesEvenOutAgainstTheSchedule) {
    FrameLimiter limiter(50.0);
    double now = 0.0;
    // A 25 ms frame, then quick ones: the late start is made up by shorter waits, so frame starts
    // return to the 20 ms grid instead of drifting 5 ms.
    now += limiter.WaitBeforeNextFrame(now);
    limiter.FrameStarted(now);
    now += 0.025;
    limiter.FrameStarted(now);
    EXPECT_NEAR(0.015, limiter.WaitBeforeNextFrame(now + 0.0), 1e-9);
}

TEST(FrameLimiterTest, AfterAStallFramesArePacedFromNowInsteadOfRushing) {
    FrameLimiter limiter(50.0);
    Play(limiter, 0.0, 5, 0.001);
    limiter.FrameStarted(3.0);  // a two-second stall (a dragged window, a debugger)
    EXPECT_NEAR(0.019, limiter.WaitBeforeNextFrame(3.001), 1e-9);
}

TEST(FrameLimiterTest, CapFollowsTheDisplayAndUncappedNeverWaits) {
    const struct {
        int refreshHz;
        bool vsync;
        double fps;
    } cases[] = {
        {60, false, 60.0},  // no vsync: the limiter alone holds the display's rate
        {144, false, 144.0},
        {0, false, 60.0},  // a display that does not say
        {60, true, 63.0},  // vsync paces; the limiter only catches swaps that do not wait
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.refreshHz << " Hz, vsync " << c.vsync);
        FrameLimiter limiter = FrameLimiter::ForDisplay(c.refreshHz, c.vsync);
        ASSERT_TRUE(limiter.capped());
        EXPECT_NEAR(1.0 / c.fps, limiter.interval(), 1e-9);
    }
    FrameLimiter uncapped(0.0);
    EXPECT_FALSE(uncapped.capped());
    uncapped.FrameStarted(1.0);
    EXPECT_DOUBLE_EQ(0.0, uncapped.WaitBeforeNextFrame(1.0));
    EXPECT_NEAR(0.6, Play(uncapped, 0.0, 600, 0.001), 1e-9);
}
