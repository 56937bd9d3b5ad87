/*
 * Checks how a pacer object announces an ad break: a request shows a countdown, and about five
 * seconds of game time later the countdown gives way to the break panel. The fixture loads both
 * objects switched off from a small scene, and the tests read their active flags after letting
 * sandbox time pass. The last test uses the ads rig instead, to see that a direct request respects
 * the twenty-second gap between interstitials.
 */
#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"
#include "services/ads/ADDelay.h"
#include "services/economy/GlobalData.h"
#include "tests/services/AdsRig.h"

namespace {

using engine::SceneObject;

class ADDelayTest : public ::testing::Test {
protected:
    void SetUp() override {
        sandbox.LoadSceneJson(R"({"objects": [
            {"name": "AdBreak", "components": [{"type": "ADDelay",
                "adDelayTimerGO": {"ref": "AdBreak/Countdown"}, "adDelayPanel": {"ref": "AdBreak/BreakPanel"}}],
             "children": [{"name": "Countdown", "active": false}, {"name": "BreakPanel", "active": false}]}
        ]})");
        sandbox.Step();
        pacer = ADDelay::ins.get();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use pacer
        // without checking it.
        ASSERT_TRUE(pacer);
        countdown = pacer->transform()->Find("Countdown")->gameObject();
        panel = pacer->transform()->Find("BreakPanel")->gameObject();
    }
    void ExpectShowing(bool countdownOn, bool panelOn) {
        EXPECT_EQ(countdown->activeSelf(), countdownOn);
        EXPECT_EQ(panel->activeSelf(), panelOn);
    }
    engine::test::Sandbox sandbox;
    ADDelay* pacer = nullptr;
    SceneObject* countdown = nullptr;
    SceneObject* panel = nullptr;
};

TEST_F(ADDelayTest, CountdownThenBreakPanel) {
    pacer->ShowInter_WithDelay();
    ExpectShowing(true, false);
    sandbox.StepSeconds(4.9f);
    ExpectShowing(true, false);
    sandbox.StepSeconds(0.2f);
    ExpectShowing(false, true);
}

TEST_F(ADDelayTest, ASecondRequestRestartsTheCountdown) {
    pacer->ShowInter_WithDelay();
    sandbox.StepSeconds(3);
    pacer->ShowInter_WithDelay();
    // This is 7.5 s after the first request but 4.5 s after the second. A countdown that kept its
    // first start would have ended at 5 s.
    sandbox.StepSeconds(4.5f);
    ExpectShowing(true, false);
    sandbox.StepSeconds(0.7f);
    ExpectShowing(false, true);
}

TEST_F(ADDelayTest, StoppedTimeHoldsTheCountdown) {
    pacer->ShowInter_WithDelay();
    engine::Time::SetTimeScale(0);
    sandbox.StepSeconds(30);
    ExpectShowing(true, false);
    engine::Time::SetTimeScale(1);
    // The 30 s at scale 0 count for nothing, so the full five seconds are still to run.
    sandbox.StepSeconds(5.1f);
    ExpectShowing(false, true);
}

TEST_F(ADDelayTest, BreakPanelAtOnceUnlessAdsAreDisabled) {
    GlobalData::SetAdsDisabled(1);
    pacer->ShowBreakPanel();
    pacer->ShowInter_WithDelay();
    // 6 s outlasts the countdown, so a delayed panel would have appeared by now.
    sandbox.StepSeconds(6);
    ExpectShowing(false, false);
    GlobalData::SetAdsDisabled(0);
    pacer->ShowBreakPanel();
    ExpectShowing(false, true);
}

TEST(ADDelayWrapperTest, TheBreakButtonWithinTheGapShowsNothing) {
    services_test::AdsRig rig;
    auto* pacer = rig.services->AddComponent<ADDelay>();
    // 25 s is past the twenty-second gap. The second request comes about 5 s after the first ad,
    // well inside it.
    rig.Seconds(25);
    pacer->ShowInter();
    rig.sandbox.Step(2, services_test::AdsRig::kDt);
    ASSERT_EQ(rig.ShowingNetwork(), "mediation") << "the pacer set interstitials up";
    rig.FinishShowing();
    rig.Seconds(5);
    pacer->ShowInter();
    rig.sandbox.Step(2, services_test::AdsRig::kDt);
    EXPECT_EQ(rig.ShowingNetwork(), "");
}

}  // namespace
