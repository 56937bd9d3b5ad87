#include <gtest/gtest.h>

#include "core/time/KvGlobalTimeManager.h"
#include "core/time/KvGlobalTimeManagerEvent.h"
#include "core/time/KvTimeStops.h"
#include "engine/time/Time.h"
#include "support/Sandbox.h"

namespace {

using engine::Time;
using E = KvGlobalTimeManagerEvent;

// A persistent time manager, as the first scene keeps one for the whole run.
class KvTimeStopsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* manager = sandbox.CreateWith<KvGlobalTimeManager>("Time");
        engine::KeepAcrossLoads(manager->gameObject());
        sandbox.Step();
    }
    void LoadAScene() { sandbox.LoadSceneJson(R"({"objects": [{"name": "Room"}]})", "Next"); }

    engine::test::Sandbox sandbox;
};

TEST_F(KvTimeStopsTest, TimeResumesOnlyWhenTheLastStopperLetsGo) {
    E::StopTime();  // the pause panel
    E::StopTime();  // the rare-item offer under it
    E::DoRealTime();
    EXPECT_EQ(Time::timeScale(), 0) << "one stopper still holds time";
    sandbox.StepSeconds(1);
    EXPECT_EQ(Time::timeScale(), 0);
    E::DoRealTime();
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);

    // A release with nothing held leaves no credit for the next stop.
    E::DoRealTime();
    E::StopTime();
    EXPECT_EQ(Time::timeScale(), 0);
    E::DoRealTime();
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(KvTimeStopsTest, ASceneLoadedWhileTimeIsStoppedOpensInRealTime) {
    E::StopTime();
    E::StopTime();
    LoadAScene();
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(KvTimeStops::Get()->Holds(), 0) << "the old scene's stoppers are gone";

    // A stopper of the new scene counts from zero: one release brings time back.
    E::StopTime();
    EXPECT_EQ(Time::timeScale(), 0);
    E::DoRealTime();
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(KvTimeStopsTest, SlowMotionEndsWithTheLoadToo) {
    E::DoSlowMotion(0, 0);
    ASSERT_FLOAT_EQ(Time::fixedDeltaTime(), 0.001f);
    LoadAScene();
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

}  // namespace
