/*
 * Checks what reaches a Log::Capture: the lines logged while it is alive, with their levels and in
 * order. Captures can be nested, and the process-wide switch drops informational lines but not
 * warnings or errors. The engine's ReportError and ReportWarning arrive as lines of the matching
 * level.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Diagnostics.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// The switch is process-wide: leave it on for the next test in this process.
struct LogSwitchGuard {
    // A destructor also runs when a failed ASSERT returns early, so the switch cannot stay off for
    // later tests.
    ~LogSwitchGuard() { Log::SetEnabled(true); }
};

TEST(Log, CapturesEveryLineWithItsLevelInOrder) {
    Log::Capture outer;
    Log::Info("first");
    {
        // The inner capture sees only the two lines of its own scope, while the outer one must
        // still receive them, which makes four in all.
        Log::Capture inner;
        Log::Warn("second");
        Log::Error("third");
        EXPECT_EQ(inner.lines().size(), 2u);
    }
    Log::Info("fourth");

    const auto lines = outer.lines();
    // Has to stop the test on a mismatch, because the loop below indexes the four expected entries
    // by the number of lines captured.
    ASSERT_EQ(lines.size(), 4u);
    const std::pair<Log::Level, const char*> expected[] = {{Log::Level::Info, "first"},
                                                           {Log::Level::Warn, "second"},
                                                           {Log::Level::Error, "third"},
                                                           {Log::Level::Info, "fourth"}};
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].level, expected[i].first);
        EXPECT_EQ(lines[i].text, expected[i].second);
    }
    // Only "first" and "fourth" contain an f.
    EXPECT_EQ(outer.Count("f"), 2u);
    outer.Clear();
    EXPECT_TRUE(outer.lines().empty());
}

// The game's switch quiets its informational lines only: a fault after the splash must still be seen.
TEST(Log, SwitchedOffDropsInfoButKeepsWarningsAndErrors) {
    LogSwitchGuard guard;
    Log::Capture capture;
    EXPECT_TRUE(Log::enabled());
    Log::SetEnabled(false);
    EXPECT_FALSE(Log::enabled());
    Log::Info("quiet");
    Log::Warn("warned");
    Log::Error("failed");
    const auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, Log::Level::Warn);
    EXPECT_EQ(lines[0].text, "warned");
    EXPECT_EQ(lines[1].level, Log::Level::Error);
    EXPECT_EQ(lines[1].text, "failed");
    Log::SetEnabled(true);
    Log::Info("loud");
    // The two kept lines plus "loud"; the line dropped earlier does not turn up once the switch is
    // on again.
    EXPECT_EQ(capture.lines().size(), 3u);
}

TEST(Log, EngineDiagnosticsGoThroughTheLogWhateverTheSwitch) {
    LogSwitchGuard guard;
    Log::Capture capture;
    ReportError("OnUpdate of 'Cat' (PlayerMovement) failed: boom");
    ReportWarning("unknown field");
    // The first two reports went out with the switch on and the next two go out with it off, so
    // all four must be there.
    Log::SetEnabled(false);
    ReportError("after the switch");
    ReportWarning("warned after the switch");
    const auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].level, Log::Level::Error);
    EXPECT_EQ(lines[0].text, "OnUpdate of 'Cat' (PlayerMovement) failed: boom");
    EXPECT_EQ(lines[1].level, Log::Level::Warn);
    EXPECT_EQ(lines[2].level, Log::Level::Error);
    EXPECT_EQ(lines[2].text, "after the switch");
    EXPECT_EQ(lines[3].level, Log::Level::Warn);
}

TEST(Log, LinesFromManyThreadsAreAllKept) {
    Log::Capture capture;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // The thread number is captured by value, because the loop goes on changing its own
        // variable while the threads run.
        threads.emplace_back([t] {
            for (int i = 0; i < 50; ++i) Log::Info("thread " + std::to_string(t));
        });
    }
    // Joining first makes sure that every line is written before the counts: 4 threads of 50 lines
    // make 200.
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(capture.lines().size(), 200u);
    EXPECT_EQ(capture.Count("thread 3"), 50u);
}

}  // namespace
}  // namespace engine
