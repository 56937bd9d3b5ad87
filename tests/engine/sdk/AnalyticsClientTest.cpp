/*
 * Checks that AnalyticsClient writes each event as one JSON line and runs its dependency check on
 * a worker thread. The simulated clock supplies the time stamps, so whole lines can be compared as
 * text. The check starts no callback before its set time; after that, JoinWorkers or the
 * destructor waits for the worker.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

#include "engine/sdk/AnalyticsClient.h"
#include "tests/engine/sdk/SdkTestRig.h"

namespace engine::sdk {
namespace {

using test::ReadLines;
using test::ScratchDir;
using test::SdkTestRig;

TEST(AnalyticsClientTest, EventsAreAppendedAsJsonLinesWithParametersInOrder) {
    ScratchDir dir;
    SdkTestRig rig;
    // The test does not create "nested" itself, and the folder is set before the client is built.
    rig.ctx.SetDataDir(dir.path + "/nested");
    AnalyticsClient client(rig.ctx);
    // Gives "time":0.5 and a utcMs 500 above the clock's starting value.
    rig.Step(0.5);
    client.LogEvent("ad_impression", {{"ad_platform", "StandInMediation"},
                                      {"ad_source", "StandInNetworkA"},
                                      {"ad_unit_name", "inter-unit"},
                                      {"ad_format", "INTERSTITIAL"},
                                      {"value", 0.002},
                                      {"currency", "USD"}});
    client.LogEvent("level_start", {{"level", 3}});
    const auto lines = ReadLines(dir.path + "/nested/analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(
        lines[0],
        R"({"time":0.5,"utcMs":1767225600500,"event":"ad_impression","params":{"ad_platform":"StandInMediation",)"
        R"("ad_source":"StandInNetworkA","ad_unit_name":"inter-unit","ad_format":"INTERSTITIAL","value":0.002,)"
        R"("currency":"USD"}})");
    EXPECT_EQ(lines[1], R"({"time":0.5,"utcMs":1767225600500,"event":"level_start","params":{"level":3}})");

    AnalyticsClient again(rig.ctx);
    again.LogEvent("second_run");
    // Two lines from the first client plus one from the second; overwriting would leave one.
    EXPECT_EQ(ReadLines(client.FilePath()).size(), 3u) << "a later client appends";
}

TEST(AnalyticsClientTest, WithoutADataFolderEventsAreOnlyCounted) {
    SdkTestRig rig;
    AnalyticsClient client(rig.ctx);
    client.LogEvent("x");
    EXPECT_EQ(client.FilePath(), "");
    EXPECT_EQ(client.LoggedEvents(), 1);
}

TEST(AnalyticsClientTest, DependencyCheckCompletesOnAWorkerThreadAfterItsSdkTime) {
    for (int status : {0, 7}) {
        SdkTestRig rig;
        rig.ctx.MutableSettings().analytics.dependencySeconds = 0.5f;
        rig.ctx.MutableSettings().analytics.dependencyStatus = status;
        AnalyticsClient client(rig.ctx);
        // Starts at -1, which is neither tested status, and is atomic because the worker writes
        // it.
        std::atomic<int> seen{-1};
        // Not atomic: it is read only after JoinWorkers, when the worker has finished writing.
        std::optional<std::thread::id> thread;
        client.CheckAndFixDependencies([&](DependencyStatus s) {
            thread = std::this_thread::get_id();
            seen = static_cast<int>(s);
        });
        rig.Step(0.25);
        // Joining here too makes the -1 below mean that no callback was started, not that a worker
        // was slow.
        client.JoinWorkers();
        EXPECT_EQ(seen, -1) << "nothing before the check's time";
        rig.Step(0.25);
        client.JoinWorkers();
        EXPECT_EQ(seen, status);
        ASSERT_TRUE(thread.has_value());
        EXPECT_NE(*thread, std::this_thread::get_id());
    }
}

TEST(AnalyticsClientTest, DestructionJoinsAPendingWorker) {
    SdkTestRig rig;
    // Lives outside the block, so it outlasts the client and its worker.
    std::atomic<bool> ran{false};
    {
        AnalyticsClient client(rig.ctx);
        client.CheckAndFixDependencies([&](DependencyStatus) { ran = true; });
        rig.Step(1);
    }
    // Nothing called JoinWorkers, so only the client's destructor can have waited for the
    // callback.
    EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace engine::sdk
