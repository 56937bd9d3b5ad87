/*
 * Drives KvGlobalTimeManager through the static requests of KvGlobalTimeManagerEvent and reads the
 * outcome from the engine's global time scale and fixed step. A manager has to exist and be
 * enabled for a request to have an effect, and the tests let it run one frame before raising any.
 * Delays given with a request count in game time, while the sandbox advances in real seconds, so
 * the waits are worked out from the time scale in force. The table covers sequences of requests,
 * and the single tests cover start-up, pending calls, missing managers, subclasses and factors set
 * by the scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/time/KvGlobalTimeManager.h"
#include "core/time/KvGlobalTimeManagerEvent.h"
#include "engine/time/Time.h"
#include "support/Sandbox.h"

namespace {

using engine::Time;

// A game's time manager that adds nothing: the delayed calls by name still reach the base's methods.
class SubclassedTimeManager : public KvGlobalTimeManager {};

}  // namespace

HC_REGISTER_TYPE(SubclassedTimeManager, KvGlobalTimeManager)

namespace {

// One step of a scenario: raise a request, or let real (unscaled) seconds pass; then the expected
// time scale and fixed step.
struct Step {
    // May be empty, in which case the step only waits.
    std::function<void()> raise;
    float realSeconds = 0;
    float scale;
    float fixedStep;
};

struct TimeCase {
    const char* name;
    std::vector<Step> steps;
};

// Passes no time, so the expected values must hold as soon as the request returns, without a frame
// in between.
Step Raise(std::function<void()> raise, float scale, float fixedStep) {
    return Step{std::move(raise), 0, scale, fixedStep};
}
Step Wait(float realSeconds, float scale, float fixedStep) {
    return Step{nullptr, realSeconds, scale, fixedStep};
}

class KvGlobalTimeManagerTest : public ::testing::TestWithParam<TimeCase> {
protected:
    void SetUp() override {
        manager = sandbox.CreateWith<KvGlobalTimeManager>("Time");
        // Gets the manager's first frame, which sets real time, out of the way before a scenario
        // raises its request.
        sandbox.Step();
    }
    engine::test::Sandbox sandbox;
    KvGlobalTimeManager* manager = nullptr;
};

TEST_P(KvGlobalTimeManagerTest, Scenario) {
    int index = 0;
    for (const Step& step : GetParam().steps) {
        // The request comes before the wait, and the values are checked after both.
        if (step.raise) step.raise();
        if (step.realSeconds > 0) sandbox.StepSeconds(step.realSeconds);
        EXPECT_NEAR(Time::timeScale(), step.scale, 1e-6f) << "after step " << index;
        EXPECT_NEAR(Time::fixedDeltaTime(), step.fixedStep, 1e-7f) << "after step " << index;
        ++index;
    }
}

using E = KvGlobalTimeManagerEvent;

// The first argument of DoSlowMotion is the delay until real time returns, the second the delay
// until time stops, and 0 leaves that change out. Slow motion shrinks the fixed step along with
// the scale, 0.02 * 0.05 = 0.001, while stopping and fast motion keep 0.02. Waits fall just short
// of and just past the due moment: 39.5 s * 0.05 = 1.975 s of the 2 s, and 2.4 s * 2 = 4.8 s of
// the 5 s.
INSTANTIATE_TEST_SUITE_P(
    Requests, KvGlobalTimeManagerTest,
    ::testing::Values(
        TimeCase{"PanelStopsAndRestores",
                 {Raise(&E::StopTime, 0, 0.02f), Wait(5, 0, 0.02f), Raise(&E::DoRealTime, 1, 0.02f)}},
        // 2 s of game time at 0.05 take 40 s of real time.
        TimeCase{"SlowMotionThenStop",
                 {Raise([] { E::DoSlowMotion(0, 2); }, 0.05f, 0.001f), Wait(39.5f, 0.05f, 0.001f),
                  Wait(1, 0, 0.02f)}},
        // The stop comes first; the pending return to real time then never comes due while time
        // stands still, until a request restores it.
        TimeCase{"SlowMotionStopsBeforeItNormalizes",
                 {Raise([] { E::DoSlowMotion(3, 2); }, 0.05f, 0.001f), Wait(41, 0, 0.02f),
                  Wait(100, 0, 0.02f), Raise(&E::DoRealTime, 1, 0.02f), Wait(2, 1, 0.02f)}},
        TimeCase{"FastMotionStays", {Raise([] { E::DoFastMotion(0); }, 2, 0.02f), Wait(30, 2, 0.02f)}},
        // 5 s of game time at 2 take 2.5 s of real time.
        TimeCase{"FastMotionNormalizes",
                 {Raise([] { E::DoFastMotion(5); }, 2, 0.02f), Wait(2.4f, 2, 0.02f), Wait(0.2f, 1, 0.02f)}},
        TimeCase{"RealTimeCancelsAPendingStop",
                 {Raise([] { E::DoSlowMotion(0, 2); }, 0.05f, 0.001f), Wait(1, 0.05f, 0.001f),
                  Raise(&E::DoRealTime, 1, 0.02f), Wait(60, 1, 0.02f)}},
        TimeCase{"SlowMotionWithoutStop",
                 {Raise([] { E::DoSlowMotion(0, 0); }, 0.05f, 0.001f), Wait(100, 0.05f, 0.001f)}}),
    [](const ::testing::TestParamInfo<TimeCase>& info) { return std::string(info.param.name); });

TEST(KvGlobalTimeManager, FirstFrameStartsInRealTime) {
    engine::test::Sandbox sandbox;
    // Start from values the manager must overwrite; with the usual 1 and 0.02 the test would pass
    // even if its first frame did nothing.
    Time::SetTimeScale(0);
    Time::SetFixedDeltaTime(0.05f);
    sandbox.CreateWith<KvGlobalTimeManager>("Time");
    sandbox.Step();
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

TEST(KvGlobalTimeManager, PendingReturnStillFiresAfterAnEarlyOne) {
    engine::test::Sandbox sandbox;
    auto* manager = sandbox.CreateWith<KvGlobalTimeManager>("Time");
    sandbox.Step();
    KvGlobalTimeManagerEvent::DoFastMotion(5);
    KvGlobalTimeManagerEvent::DoRealTime();
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(manager->IsInvoking("DoRealtime")) << "only the pending stop is cancelled";
    // Time already runs at scale 1 again, so the five game seconds take five real ones, not 2.5.
    // The late return then finds real time in force and changes nothing.
    sandbox.StepSeconds(5.5f);
    EXPECT_FALSE(manager->IsInvoking("DoRealtime"));
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST(KvGlobalTimeManager, WithoutAManagerRequestsChangeNothing) {
    engine::test::Sandbox sandbox;
    auto* manager = sandbox.CreateWith<KvGlobalTimeManager>("Time");
    sandbox.Step();
    manager->SetEnabled(false);
    KvGlobalTimeManagerEvent::StopTime();
    EXPECT_EQ(Time::timeScale(), 1) << "a disabled manager does not listen";
    engine::Destroy(manager->gameObject());
    // Gives the destruction a frame to go through before the next request is raised.
    sandbox.Step();
    KvGlobalTimeManagerEvent::DoSlowMotion(0, 0);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST(KvGlobalTimeManager, SubclassKeepsTheDelayedCalls) {
    engine::test::Sandbox sandbox;
    sandbox.CreateWith<SubclassedTimeManager>("Time");
    sandbox.Step();
    KvGlobalTimeManagerEvent::DoSlowMotion(0, 1);
    // One game second at 0.05 takes 20 s of real time, so 21 s is enough for the stop.
    sandbox.StepSeconds(21);
    EXPECT_EQ(Time::timeScale(), 0) << "the delayed stop came through";
    // Also sets the stopped clock going again; without that the delayed return, which counts in
    // game time, would never come due.
    KvGlobalTimeManagerEvent::DoFastMotion(1);
    sandbox.StepSeconds(1);
    EXPECT_EQ(Time::timeScale(), 1) << "the delayed return came through";
}

TEST(KvGlobalTimeManager, FactorsComeFromTheScene) {
    engine::test::Sandbox sandbox;
    sandbox.LoadSceneJson(R"({"objects": [{"name": "Time", "components": [
        {"type": "KvGlobalTimeManager", "fastFactor": 3, "slowDownFactor": 0.5}]}]})");
    sandbox.Step();
    KvGlobalTimeManagerEvent::DoFastMotion(0);
    EXPECT_EQ(Time::timeScale(), 3);
    KvGlobalTimeManagerEvent::DoSlowMotion(0, 0);
    EXPECT_EQ(Time::timeScale(), 0.5f);
    // The fixed step follows the factor from the scene: 0.02 * 0.5 = 0.01.
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.01f);
    KvGlobalTimeManagerEvent::DoRealTime();
}

}  // namespace
