/*
 * Runs the fallback advertising component on the AdsRig clock and checks what it loads, shows and
 * pays. After start-up it requests a banner, an interstitial and a rewarded video in turn, so each
 * test first steps far enough for the advertisement it needs to be ready. Show requests go through
 * the component, while the network's controls force failures and the rig reports what is on
 * screen. The reward tests count success and failure callbacks to prove that one request is
 * answered once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/sdk/AdNetwork.h"
#include "engine/time/Time.h"
#include "services/economy/GlobalData.h"
#include "tests/services/AdsRig.h"

namespace {

using services_test::AdsRig;
using services_test::RigOptions;

TEST(FallbackNetworkTest, TestAdsReplaceEveryUnitBeforeAnythingLoads) {
    RigOptions options;
    // The rig leaves the component out so that the test can add it and set its fields before the
    // first step, which is when the units are replaced.
    options.fallback = false;
    AdsRig rig(options);
    auto* fallback = rig.services->AddComponent<AdsManager_Fallback>();
    fallback->testAds = true;
    fallback->interstitialIDs = "authored-interstitial";
    rig.sandbox.Step();
    const auto& test = rig.network().TestAdUnits();
    EXPECT_EQ(fallback->appOpenID, test.at("appOpen"));
    // The simple, MedRec and adaptive banner fields all take the same test unit.
    EXPECT_EQ(fallback->bannerID_simple, test.at("banner"));
    EXPECT_EQ(fallback->bannerID_MedRec, test.at("banner"));
    EXPECT_EQ(fallback->bannerID_Adoptive, test.at("banner"));
    EXPECT_EQ(fallback->interstitialIDs, test.at("interstitial"));
    EXPECT_EQ(fallback->rewardedID_Video, test.at("rewardedVideo"));
    EXPECT_EQ(fallback->rewardedID_Inter, test.at("rewardedInterstitial"));
    EXPECT_TRUE(rig.network().AppPauseOnBackground());
    EXPECT_TRUE(engine::Time::keepScreenAwake());
}

TEST(FallbackNetworkTest, StartUpLoadsBannerThenInterstitialThenRewarded) {
    AdsRig rig;
    rig.Seconds(0.9f);  // initialised after 0.8 s; the banner is requested at once
    EXPECT_TRUE(rig.fallback->bannerView_Simple);
    EXPECT_FALSE(rig.fallback->interstitialAds);
    // The checks sit between the load times. The interstitial is ready at 0.8 + 0.15 + 1.5 = 2.45
    // s, before the check at 2.9 s; the rewarded video at 0.95 + 5 + 2 = 7.95 s, before the check
    // at 8.4 s.
    rig.Seconds(2.0f);
    EXPECT_TRUE(rig.fallback->interstitialAds) << "0.15 s later, loaded 1.5 s after";
    EXPECT_FALSE(rig.fallback->rewardedAd);
    rig.Seconds(5.5f);  // requested 5 s after the interstitial, loaded 2 s later
    EXPECT_TRUE(rig.fallback->rewardedAd && rig.fallback->rewardedAd->CanShow());
}

TEST(FallbackNetworkTest, AdsDisabledCreatesNoBannerButRewardedStillWork) {
    AdsRig rig;
    // Set before the first step, so the whole start-up runs with advertisements disabled.
    GlobalData::SetAdsDisabled(1);
    rig.Seconds(9);
    EXPECT_FALSE(rig.fallback->bannerView_Simple);
    EXPECT_TRUE(rig.sdk().VisibleBanners().empty());
    int rewarded = 0;
    // A null failure callback is passed, since only the reward matters here. The video plays to
    // its end by itself within the 20 s that follow.
    rig.fallback->ShowRVideo([&] { ++rewarded; }, nullptr);
    rig.Seconds(20);
    EXPECT_EQ(rewarded, 1);
    rig.fallback->ShowInterstitial();
    rig.fallback->ShowAppOpenAd();
    rig.sandbox.Step(2, AdsRig::kDt);
    EXPECT_EQ(rig.ShowingNetwork(), "");
}

TEST(FallbackNetworkTest, AppOpenWithNoneLoadedAfterTheInterstitialWasUsedLoadsBothAndShowsNothing) {
    AdsRig rig;
    // Beyond the 2.45 s at which the interstitial is ready.
    rig.Seconds(4);
    rig.fallback->ShowInterstitial();
    rig.sandbox.Step(2, AdsRig::kDt);
    ASSERT_EQ(rig.ShowingNetwork(), "fallback");
    rig.FinishShowing();
    rig.Seconds(3);
    // The case needs an app-open slot that is still empty, three seconds after the interstitial
    // was used up.
    ASSERT_FALSE(rig.fallback->appOpenAd);
    rig.fallback->ShowAppOpenAd();
    rig.sandbox.Step(2, AdsRig::kDt);
    EXPECT_EQ(rig.ShowingNetwork(), "");
    // The refused request started both loads; three seconds are enough for them to finish.
    rig.Seconds(3);
    EXPECT_TRUE(rig.fallback->appOpenAd && rig.fallback->appOpenAd->CanShow());
    EXPECT_TRUE(rig.fallback->interstitialAds && rig.fallback->interstitialAds->CanShow());
    // The loaded app-open advertisement shows on the next request.
    rig.fallback->ShowAppOpenAd();
    rig.sandbox.Step(2, AdsRig::kDt);
    EXPECT_EQ(rig.ShowingNetwork(), "fallback");
    EXPECT_EQ(rig.ShowingFormat(), rig.sdk().ShowingFullScreenAd()->format);
}

// Counts the outcomes of one or more requests. The returned functions hold this object's address,
// so it has to stay alive and in place for as long as a callback may still arrive.
struct RewardCalls {
    int success = 0;
    int fail = 0;
    std::function<void()> Success() {
        return [this] { ++success; };
    }
    std::function<void()> Fail() {
        return [this] { ++fail; };
    }
};

// A request while the one video plays is told there is none; the playing video still pays its own.
TEST(FallbackNetworkTest, ASecondRequestCannotTakeThePlayingVideosReward) {
    AdsRig rig;
    rig.Seconds(9);
    ASSERT_TRUE(rig.fallback->rewardedAd && rig.fallback->rewardedAd->CanShow());
    RewardCalls first;
    RewardCalls second;
    rig.fallback->ShowRVideo(first.Success(), first.Fail());
    rig.sandbox.Step(2, AdsRig::kDt);
    ASSERT_EQ(rig.ShowingNetwork(), "fallback");
    rig.fallback->ShowRVideo(second.Success(), second.Fail());
    // Checked without a step in between: the refusal arrives inside the ShowRVideo call.
    EXPECT_EQ(second.fail, 1);
    rig.Seconds(20);
    rig.FinishShowing();
    EXPECT_EQ(first.success, 1);
    EXPECT_EQ(first.fail, 0);
    EXPECT_EQ(second.success, 0);
    // Leaves time for late callbacks and a reload, during which a second payment would show up in
    // the sum.
    rig.Seconds(30);
    EXPECT_EQ(first.success + second.success, 1) << "nothing pays twice";
}

TEST(FallbackNetworkTest, AVideoThatFailsToShowReportsOnceAndReloads) {
    AdsRig rig;
    rig.Seconds(9);
    // The loaded video stays ready; it is the attempt to display it that fails.
    rig.network().Controls(engine::sdk::NetworkAdKind::Rewarded).failDisplay = true;
    RewardCalls calls;
    rig.fallback->ShowRVideo(calls.Success(), calls.Fail());
    rig.Seconds(1);
    EXPECT_EQ(calls.fail, 1);
    EXPECT_EQ(calls.success, 0);
    // Cleared before the replacement is shown. No request is made for that replacement here, so
    // the component has to reload by itself within 5 s.
    rig.network().Controls(engine::sdk::NetworkAdKind::Rewarded).failDisplay = false;
    EXPECT_TRUE(
        rig.Until([&] { return rig.fallback->rewardedAd && rig.fallback->rewardedAd->CanShow(); }, 5));
    rig.fallback->ShowRVideo(calls.Success(), calls.Fail());
    rig.Seconds(20);
    rig.FinishShowing();
    // The same counters serve both attempts: the failure from the first stays at 1 and the second
    // adds one success.
    EXPECT_EQ(calls.success, 1);
    EXPECT_EQ(calls.fail, 1);
}

}  // namespace
