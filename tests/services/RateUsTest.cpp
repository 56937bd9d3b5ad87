/*
 * Drives the rating panel with simulated button presses and simulated time, then tests the review
 * manager by itself. A Claim press starts a 1.5 second wait, after which the panel's content
 * object is switched on. A low answer lets the panel return on the third later press, while five
 * stars saves 1 as the rating value and keeps it away. The review tests make the SDK's request or
 * its launch fail and count opened URLs against review flows shown.
 */
#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "engine/sdk/SdkModule.h"
#include "engine/time/Time.h"
#include "progression/tasks/TaskCompleteButtons.h"
#include "services/economy/PlayerPrefManager.h"
#include "services/review/RateUsPanel.h"
#include "services/review/Zq_ReviewManager.h"
#include "tests/services/UiRig.h"


namespace {

using namespace services_test;

class RateUsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* object = sandbox.Create("RateUs");
        // The object stays inactive until panelObject is assigned, so activation finds both
        // components and the reference in place.
        object->SetActive(false);
        review = object->AddComponent<Zq_ReviewManager>();
        panel = object->AddComponent<RateUsPanel>();
        content = sandbox.Create("Content", object->transform());
        // Starts hidden, because the tests take this object's activeSelf as the sign that the
        // panel is up.
        content->SetActive(false);
        panel->panelObject = content;
        object->SetActive(true);
        claim = MakeButton<TaskCompleteClaimButton>(sandbox, "Claim");
        threeStars = MakeButton<Rate1To4Button>(sandbox, "ThreeStars");
        fiveStars = MakeButton<Rate5Button>(sandbox, "FiveStars");
        sandbox.Step();
    }
    // A Claim press, then the time for the panel to come up.
    bool ClaimAndWait() {
        Press(claim);
        // Just over the 1.5 second delay, so a panel that is due has appeared.
        sandbox.StepSeconds(1.6f);
        return content->activeSelf();
    }

    engine::test::Sandbox sandbox;
    Zq_ReviewManager* review = nullptr;
    RateUsPanel* panel = nullptr;
    engine::SceneObject* content = nullptr;
    TaskCompleteClaimButton* claim = nullptr;
    Rate1To4Button* threeStars = nullptr;
    Rate5Button* fiveStars = nullptr;
};

TEST_F(RateUsTest, FirstClaimThenEveryThirdAfterALowAnswer) {
    Press(claim);
    sandbox.StepSeconds(1.4f);
    EXPECT_FALSE(content->activeSelf());
    sandbox.StepSeconds(0.2f);
    EXPECT_TRUE(content->activeSelf()) << "1.5 s after the first Claim";

    Press(threeStars);
    EXPECT_FALSE(content->activeSelf());
    // The low answer puts the count back to 0. The next two presses therefore stay quiet and the
    // third shows the panel again.
    EXPECT_EQ(panel->ShowCount(), 0);
    EXPECT_FALSE(ClaimAndWait());
    EXPECT_FALSE(ClaimAndWait());
    EXPECT_TRUE(ClaimAndWait()) << "the third press after the answer";
    // A low answer leaves the saved value at 0; a saved 1 is what stops later appearances.
    EXPECT_EQ(PlayerPrefManager::RateUsValue(), 0);
}

TEST_F(RateUsTest, TwoPressesWithinTheDelayCountOnce) {
    Press(claim);
    sandbox.StepSeconds(1.0f);
    Press(claim);
    sandbox.StepSeconds(1.0f);
    // Two seconds after the first press but only one after the second. Had the first wait
    // survived, the panel would be up; it comes 1.6 seconds after the second press instead.
    EXPECT_FALSE(content->activeSelf()) << "the second press restarted the wait";
    sandbox.StepSeconds(0.6f);
    EXPECT_TRUE(content->activeSelf());
    EXPECT_EQ(panel->ShowCount(), 1);
}

TEST_F(RateUsTest, TheDelayRunsInRealTime) {
    // With scaled time frozen, a wait that counted scaled seconds would never end.
    engine::Time::SetTimeScale(0);
    EXPECT_TRUE(ClaimAndWait());
    // The scale is set through a static call and not on the sandbox, so the test puts it back
    // itself.
    engine::Time::SetTimeScale(1);
}

TEST_F(RateUsTest, FiveStarsStartsTheReviewAndSilencesThePanelForGood) {
    ASSERT_TRUE(ClaimAndWait());
    sandbox.StepSeconds(1);  // the review information has arrived
    ASSERT_TRUE(review->HasReviewInfo());
    Press(fiveStars);
    EXPECT_FALSE(content->activeSelf());
    EXPECT_EQ(PlayerPrefManager::RateUsValue(), 1);
    sandbox.StepSeconds(2);
    EXPECT_EQ(engine::SdkModule::Get().Review().FlowsShown(), 1);
    EXPECT_TRUE(engine::Platform::OpenedURLs().empty());
    // Four presses go past the three-press cycle, so a panel that was still counting would have
    // shown up.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(ClaimAndWait());
}

TEST_F(RateUsTest, DisablingCancelsAPendingAppearance) {
    Press(claim);
    // Disabled while the wait is running; the two seconds that follow would have been enough for
    // it to finish.
    panel->SetEnabled(false);
    sandbox.StepSeconds(2);
    EXPECT_FALSE(content->activeSelf());
}

TEST(ReviewTest, ALaunchWhoseRequestFailsOpensTheStorePageOnce) {
    engine::test::Sandbox sandbox;
    // Has to come before the manager is created, since the manager makes its first request on its
    // own at start-up.
    engine::SdkModule::Get().Review().SetFailRequest(true);
    auto* review = sandbox.CreateWith<Zq_ReviewManager>("Review");
    sandbox.StepSeconds(1);  // the unforced request failed quietly
    EXPECT_TRUE(engine::Platform::OpenedURLs().empty());
    review->AskForReview();
    sandbox.StepSeconds(2);
    EXPECT_EQ(engine::Platform::OpenedURLs().size(), 1u);
    EXPECT_EQ(engine::SdkModule::Get().Review().FlowsShown(), 0);
}

TEST(ReviewTest, AFailedFlowOpensTheStorePageAndEachLaunchAsksAnew) {
    engine::test::Sandbox sandbox;
    auto* review = sandbox.CreateWith<Zq_ReviewManager>("Review");
    sandbox.StepSeconds(1);
    // Switched on only after the first second, when the start-up request has already succeeded, so
    // that just the launch fails.
    engine::SdkModule::Get().Review().SetFailLaunch(true);
    review->AskForReview();
    sandbox.StepSeconds(3);
    EXPECT_EQ(engine::Platform::OpenedURLs().size(), 1u);
    EXPECT_FALSE(review->HasReviewInfo()) << "information is used once";
    engine::SdkModule::Get().Review().SetFailLaunch(false);
    // The earlier information was used up by the failed launch, so this call has to obtain new
    // information before it can show a flow. The URL count stays at the 1 left by the failure.
    review->AskForReview();
    sandbox.StepSeconds(3);
    EXPECT_EQ(engine::SdkModule::Get().Review().FlowsShown(), 1);
    EXPECT_EQ(engine::Platform::OpenedURLs().size(), 1u);
}

}  // namespace
