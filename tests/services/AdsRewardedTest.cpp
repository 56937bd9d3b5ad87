/*
 * Checks that a request for a rewarded video calls the caller's success or failure action the
 * right number of times, whichever network serves it. A test sets how the rig's videos load,
 * display or close, gives them time to load, hands over two counting actions and lets the video
 * run. The wrapper keeps those actions until the ad's events arrive, so a new request can find an
 * older pair still waiting. Waiting times are chosen around the fallback's own first load and the
 * interstitial gap.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/sdk/AdMediation.h"
#include "engine/sdk/AdNetwork.h"
#include "services/economy/GlobalData.h"
#include "tests/services/AdsRig.h"

namespace {

using engine::sdk::AdFormat;
using engine::sdk::NetworkAdKind;
using services_test::AdsRig;
using services_test::RigOptions;

// The returned actions point back at this object, so it must stay in place for as long as the
// wrapper may still call them.
struct Calls {
    int success = 0;
    int fail = 0;
    std::function<void()> Success() {
        return [this] { ++success; };
    }
    std::function<void()> Fail() {
        return [this] { ++fail; };
    }
};

enum class Outcome { Reward, EarlyClose, NoFill, DisplayFailure };

// Both counts at 0 is a valid result: an early close calls neither action, and neither does a
// request that finds no video when there is no fallback.
struct RewardedCase {
    const char* name;
    Outcome outcome;
    bool fallback;  // the fallback network is there (and, with no mediation fill, has its own video)
    int success;
    int fail;
};

class RewardedOutcomeTest : public ::testing::TestWithParam<RewardedCase> {};

TEST_P(RewardedOutcomeTest, CallsTheRightActionOnce) {
    const RewardedCase& c = GetParam();
    RigOptions options;
    options.fallback = c.fallback;
    AdsRig rig(options);
    auto& controls = rig.mediation().Controls(AdFormat::Rewarded);
    // At most one of the three switches is on, and Outcome::Reward leaves them all off. They are
    // set before the first load, so that load already follows them.
    controls.closeEarly = c.outcome == Outcome::EarlyClose;
    controls.failDisplay = c.outcome == Outcome::DisplayFailure;
    controls.forceNoFill = c.outcome == Outcome::NoFill;
    rig.Until([&] { return rig.mediation().IsInitialized(); });
    rig.ads->InitializeRewardedAds();
    rig.Seconds(8);  // mediation video loaded (or failed); fallback video loaded after 5.15 s

    Calls calls;
    rig.ads->ShowRVideo(calls.Success(), calls.Fail());
    rig.Seconds(20);  // the whole video and its callbacks
    rig.FinishShowing();
    EXPECT_EQ(calls.success, c.success);
    EXPECT_EQ(calls.fail, c.fail);

    // Nothing more arrives later, e.g. with the next video.
    rig.Seconds(30);
    EXPECT_EQ(calls.success, c.success);
    EXPECT_EQ(calls.fail, c.fail);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RewardedOutcomeTest,
    ::testing::Values(RewardedCase{"RewardEarned", Outcome::Reward, true, 1, 0},
                      RewardedCase{"ClosedEarly", Outcome::EarlyClose, true, 0, 0},
                      RewardedCase{"NoVideoAnywhere", Outcome::NoFill, false, 0, 0},
                      RewardedCase{"FallbackServesWhenMediationIsEmpty", Outcome::NoFill, true, 1, 0},
                      RewardedCase{"DisplayFailure", Outcome::DisplayFailure, true, 0, 1}),
    [](const ::testing::TestParamInfo<RewardedCase>& info) { return std::string(info.param.name); });

TEST(RewardedTest, SeveralMenuVisitsStillRewardAndReportOnce) {
    AdsRig rig;
    rig.Until([&] { return rig.mediation().IsInitialized(); });
    for (int visit = 0; visit < 3; ++visit) {
        // Repeated set-up must not add the callbacks again: three sets of them would give three
        // rewards and three revenue reports for one video.
        rig.ads->InitializeRewardedAds();
        rig.Seconds(1);
    }
    rig.Seconds(3);
    // Read just before the request, so records from ads that paid earlier are left out of the
    // difference.
    const int recordsBefore = rig.sdk().Attribution().TrackedRecords();
    Calls calls;
    rig.ads->ShowRVideo(calls.Success(), calls.Fail());
    rig.Seconds(20);
    EXPECT_EQ(calls.success, 1);
    EXPECT_EQ(calls.fail, 0);
    EXPECT_EQ(rig.sdk().Attribution().TrackedRecords() - recordsBefore, 1) << "one revenue report";
}

TEST(RewardedTest, ANewRequestReplacesTheKeptActions) {
    AdsRig rig;
    rig.mediation().Controls(AdFormat::Rewarded).closeEarly = true;
    rig.Until([&] { return rig.mediation().IsInitialized(); });
    rig.ads->InitializeRewardedAds();
    rig.Seconds(4);
    Calls first;
    rig.ads->ShowRVideo(first.Success(), first.Fail());
    // The early close calls neither action, so the first pair is still waiting when the second
    // request comes. If it were not replaced, the second video's reward would go to the first
    // caller.
    rig.Seconds(6);  // closed early, reloaded
    rig.mediation().Controls(AdFormat::Rewarded).closeEarly = false;
    Calls second;
    rig.ads->ShowRVideo(second.Success(), second.Fail());
    rig.Seconds(20);
    EXPECT_EQ(first.success, 0);
    EXPECT_EQ(second.success, 1);
}

TEST(RewardedTest, DisplayFailureWithNoFailureActionReloads) {
    AdsRig rig;
    // Just the display fails. Loading still works, which is why a new video can become ready while
    // this switch stays on.
    rig.mediation().Controls(AdFormat::Rewarded).failDisplay = true;
    rig.Until([&] { return rig.mediation().IsInitialized(); });
    rig.ads->InitializeRewardedAds();
    rig.Seconds(4);
    Calls calls;
    // The failure has no action to call here, and the wrapper must still go on to load the next
    // video.
    rig.ads->ShowRVideo(calls.Success(), nullptr);
    rig.Seconds(1);
    EXPECT_EQ(calls.success, 0);
    EXPECT_TRUE(
        rig.Until([&] { return rig.mediation().IsReady(AdFormat::Rewarded, rig.Unit("rewarded")); }, 5));
}

TEST(RewardedTest, AdsDisabledStillPlaysRewardedVideosOnly) {
    AdsRig rig;
    GlobalData::SetAdsDisabled(1);
    rig.Until([&] { return rig.mediation().IsInitialized(); });
    rig.ads->InitializeRewardedAds();
    rig.ads->InitializeInterstitialAds();
    rig.ads->ShowBanner_Right();
    // 25 s puts the timer past the interstitial gap, so the refusal below comes from the disabled
    // ads and not from the gap.
    rig.Seconds(25);
    EXPECT_TRUE(rig.sdk().VisibleBanners().empty()) << "no banner or medium rectangle is created";
    rig.ads->ShowInterstitial();
    rig.ads->ShowRectBanner();
    rig.sandbox.Step(2, AdsRig::kDt);
    EXPECT_EQ(rig.ShowingNetwork(), "");
    Calls calls;
    rig.ads->ShowRVideo(calls.Success(), calls.Fail());
    rig.sandbox.Step(2, AdsRig::kDt);
    EXPECT_EQ(rig.ShowingNetwork(), "mediation");
    rig.Seconds(20);
    EXPECT_EQ(calls.success, 1);
}

// The caller hears of the missing video, so its button can say so.
TEST(FallbackRewardedTest, ARequestBeforeTheFirstVideoLoadsOneAndReportsTheFailure) {
    AdsRig rig;
    rig.mediation().Controls(AdFormat::Rewarded).forceNoFill = true;
    rig.Seconds(2);  // the fallback's video comes 5.15 s after its initialisation
    Calls calls;
    rig.ads->ShowRVideo(calls.Success(), calls.Fail());
    rig.sandbox.Step(2, AdsRig::kDt);
    EXPECT_EQ(rig.ShowingNetwork(), "");
    rig.Seconds(3);
    // About 5 s have passed by now, short of the 5.15 s at which the fallback's own first video
    // comes, so a ready video must be the result of the request.
    EXPECT_TRUE(rig.fallback->rewardedAd && rig.fallback->rewardedAd->CanShow()) << "the request loaded one";
    EXPECT_EQ(calls.success, 0);
    EXPECT_EQ(calls.fail, 1);
}

// A video closed before its reward is used up; the next request must not be stuck on it.
TEST(FallbackRewardedTest, AnEarlyCloseDoesNotBlockTheNextVideo) {
    AdsRig rig;
    rig.mediation().Controls(AdFormat::Rewarded).forceNoFill = true;
    rig.network().Controls(NetworkAdKind::Rewarded).closeEarly = true;
    rig.Seconds(9);  // the fallback's first video has loaded
    Calls first;
    rig.ads->ShowRVideo(first.Success(), first.Fail());
    rig.Seconds(3);
    EXPECT_EQ(first.success + first.fail, 0);

    rig.network().Controls(NetworkAdKind::Rewarded).closeEarly = false;
    Calls second;
    rig.ads->ShowRVideo(second.Success(), second.Fail());  // finds the used one and loads
    rig.Seconds(4);
    // The same request again, now with a fresh video. second.fail is left unchecked, since the
    // request before this one had nothing to play.
    rig.ads->ShowRVideo(second.Success(), second.Fail());
    rig.sandbox.Step(2, AdsRig::kDt);
    EXPECT_EQ(rig.ShowingNetwork(), "fallback");
    rig.Seconds(20);
    EXPECT_EQ(second.success, 1);
    // The reward of the later video must not reach the caller whose own video was closed early.
    EXPECT_EQ(first.success, 0);
}

}  // namespace
