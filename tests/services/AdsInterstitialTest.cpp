/*
 * Checks when an interstitial may show, which network serves it and how failed loads are retried.
 * The tests put the rig's networks into a chosen state, let game time pass, ask the wrapper for an
 * ad and read which network is showing. Mediation comes first and the fallback steps in when it is
 * empty, but a request passes only with ads enabled and more than 20 s on the wrapper's timer. The
 * retry tests stamp load failures and compare the gaps between them with a doubling series.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdk/AdMediation.h"
#include "services/economy/GlobalData.h"
#include "tests/services/AdsRig.h"

namespace {

using engine::sdk::AdFormat;
using services_test::AdsRig;
using services_test::RigOptions;

// Frames of exactly a quarter second, so the gap is hit to the exact 20.0 s.
constexpr float kQuarter = 0.25f;

// quarterSeconds counts frames of a quarter second: 80 is exactly 20.0 s and 81 is 20.25 s. It
// must be at least 4, as the test spends four frames on start-up and then steps the rest.
struct GateCase {
    const char* name;
    int quarterSeconds;  // game time since the wrapper started
    int adsDisabled;
    bool mediationFills;
    bool fallback;
    const char* expected;  // network asked and showing: "mediation", "fallback" or ""
};

class InterstitialGateTest : public ::testing::TestWithParam<GateCase> {};

TEST_P(InterstitialGateTest, ChoosesTheNetwork) {
    const GateCase& c = GetParam();
    RigOptions options;
    options.fallback = c.fallback;
    AdsRig rig(options);
    // Set before the first load, so no interstitial is already held when the case calls for an
    // empty network.
    rig.mediation().Controls(AdFormat::Interstitial).forceNoFill = !c.mediationFills;
    rig.sandbox.Step(1, kQuarter);
    rig.sandbox.Step(3, kQuarter);  // the mediation SDK is initialised after 0.6 s
    rig.ads->InitializeInterstitialAds();
    rig.sandbox.Step(c.quarterSeconds - 4, kQuarter);
    // Confirms that timer and frame count agree before the limit is tested. A quarter is exact in
    // binary, so adding it repeatedly builds up no rounding error.
    ASSERT_FLOAT_EQ(rig.ads->Timer(), c.quarterSeconds * kQuarter);
    // Switched after loading has started, so an ad is on hand and the refusal comes from the
    // request.
    GlobalData::SetAdsDisabled(c.adsDisabled);

    rig.ads->ShowInterstitial();
    rig.sandbox.Step(1, kQuarter);
    EXPECT_EQ(rig.ShowingNetwork(), c.expected);
}

// The limit is strict: 80 frames are refused and 81 pass. In the last case mediation is empty and
// the fallback could serve, yet the gap holds that back as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, InterstitialGateTest,
    ::testing::Values(GateCase{"WithinTheFirstTwentySeconds", 40, 0, true, true, ""},
                      GateCase{"ExactlyTwentySecondsIsStillRefused", 80, 0, true, true, ""},
                      GateCase{"JustPastTheGap", 81, 0, true, true, "mediation"},
                      GateCase{"AdsDisabled", 120, 1, true, true, ""},
                      GateCase{"AnyNonZeroDisables", 120, 2, true, true, ""},
                      GateCase{"MediationEmptyFallsBack", 120, 0, false, true, "fallback"},
                      GateCase{"MediationEmptyNoFallback", 120, 0, false, false, ""},
                      GateCase{"TheGapAlsoSkipsTheFallback", 40, 0, false, true, ""}),
    [](const ::testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

TEST(InterstitialTest, AMediationInterstitialRestartsTheGapAFallbackOneDoesNot) {
    AdsRig rig;
    rig.Until([&] { return rig.mediation().IsInitialized(); });
    rig.ads->InitializeInterstitialAds();
    rig.Seconds(21);
    rig.ads->ShowInterstitial();
    rig.sandbox.Step(2, AdsRig::kDt);
    ASSERT_EQ(rig.ShowingNetwork(), "mediation");
    // The timer has already run for the frames since the ad was displayed, so it is near 0 and not
    // exactly 0.
    EXPECT_LT(rig.ads->Timer(), 0.2f) << "displayed resets the gap";
    rig.FinishShowing();

    // Within 20 s of the last one nothing shows, though the reload is ready.
    rig.Seconds(10);
    ASSERT_TRUE(rig.mediation().IsReady(AdFormat::Interstitial, rig.Unit("interstitial")));
    rig.ads->ShowInterstitial();
    rig.sandbox.Step(2, AdsRig::kDt);
    EXPECT_EQ(rig.ShowingNetwork(), "");

    // A fallback interstitial leaves the gap running.
    rig.mediation().Controls(AdFormat::Interstitial).forceNoFill = true;
    rig.Seconds(12);
    // Without this the loaded ad would answer the next request and the fallback would get no turn.
    rig.mediation().Show(AdFormat::Interstitial, rig.Unit("interstitial"));  // use up the loaded one
    rig.sandbox.Step(2, AdsRig::kDt);
    rig.mediation().RequestClose();
    rig.sandbox.Step(2, AdsRig::kDt);
    const float gapBefore = rig.ads->Timer();
    // Brings the timer to 22 s whatever it reads now: from 0.5 the wait is 21.5 s.
    rig.Seconds(21 - gapBefore + 1);
    rig.ads->ShowInterstitial();
    rig.sandbox.Step(2, AdsRig::kDt);
    ASSERT_EQ(rig.ShowingNetwork(), "fallback");
    EXPECT_GT(rig.ads->Timer(), 20.0f);
}

TEST(InterstitialTest, TheFallbackShowsOneInterstitialPerRunThenOnlyLoads) {
    AdsRig rig;
    rig.mediation().Controls(AdFormat::Interstitial).forceNoFill = true;
    rig.Until([&] { return rig.mediation().IsInitialized(); });
    rig.ads->InitializeInterstitialAds();
    int shown = 0;
    for (int minute = 0; minute < 4; ++minute) {
        // A minute per pass is well past the gap, so the gap is not what keeps later passes from
        // showing an ad.
        rig.Seconds(60);
        rig.ads->ShowInterstitial();
        rig.sandbox.Step(2, AdsRig::kDt);
        if (rig.ShowingNetwork() == "fallback") ++shown;
        rig.FinishShowing();
    }
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(rig.fallback->isAdTimeComplete);
    EXPECT_TRUE(rig.fallback->interstitialAds && rig.fallback->interstitialAds->CanShow())
        << "later requests keep a fresh one loaded";
}

// Game-time stamps of the wrapper's load failures for one format.
struct FailureClock {
    // The callback keeps a pointer to this clock, so the clock must stay where it is while loads
    // can still fail.
    explicit FailureClock(engine::sdk::MediationAdCallbacks& callbacks) {
        callbacks.OnLoadFailed.Add([this](const std::string&, const engine::sdk::MediationErrorInfo&) {
            stamps.push_back(engine::Time::time());
        });
    }
    std::vector<float> Gaps() const {
        std::vector<float> gaps;
        // Starts at 1, so n stamps give n - 1 gaps, and none or one gives an empty list.
        for (size_t i = 1; i < stamps.size(); ++i) gaps.push_back(stamps[i] - stamps[i - 1]);
        return gaps;
    }
    std::vector<float> stamps;
};

void ExpectGaps(const std::vector<float>& gaps, const std::vector<float>& expected) {
    // A fatal failure leaves this function but not the calling test. More gaps than expected are
    // accepted, and the 0.15 s tolerance allows for retries landing on frame boundaries.
    ASSERT_GE(gaps.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(gaps[i], expected[i], 0.15f) << "retry " << i + 1;
}

// With loads that take no time, the distance between two failures is the retry delay alone.
RigOptions InstantLoads() {
    RigOptions options;
    options.fallback = false;
    options.tune = [](engine::sdk::SdkSettings& s) {
        s.mediation.Format(AdFormat::Interstitial).loadSeconds = 0;
        s.mediation.Format(AdFormat::Rewarded).loadSeconds = 0;
    };
    return options;
}

TEST(LoadRetryTest, InterstitialFailuresBackOffAndASuccessResetsTheCount) {
    AdsRig rig(InstantLoads());
    rig.mediation().Controls(AdFormat::Interstitial).forceNoFill = true;
    FailureClock clock(rig.mediation().Interstitial());
    rig.Until([&] { return rig.mediation().IsInitialized(); });
    rig.ads->InitializeInterstitialAds();
    // Eight failures give the seven gaps compared below. Those add up to 190 s, which fits within
    // the 300.
    rig.Until([&] { return clock.stamps.size() >= 8; }, 300);
    // The wait doubles from 2 s and stops growing at 64: the sixth and the seventh failure are
    // both followed by 64 s.
    ExpectGaps(clock.Gaps(), {2, 4, 8, 16, 32, 64, 64});
    EXPECT_EQ(rig.ads->InterstitialRetryAttempt(), 8);

    rig.mediation().Controls(AdFormat::Interstitial).forceNoFill = false;
    // The retry after the eighth failure is 64 s away, hence the 70.
    rig.Until([&] { return rig.ads->InterstitialRetryAttempt() == 0; }, 70);
    ASSERT_EQ(rig.ads->InterstitialRetryAttempt(), 0);

    // The next failure (the reload after a show) waits 2 s again.
    rig.mediation().Controls(AdFormat::Interstitial).forceNoFill = true;
    rig.ads->ShowInterstitial();
    rig.sandbox.Step(2, AdsRig::kDt);
    ASSERT_EQ(rig.ShowingNetwork(), "mediation");
    // The reload after closing gives the stamp at before and its retry the one at before + 1, so
    // their distance is the first delay of a new series.
    const size_t before = clock.stamps.size();
    rig.FinishShowing();
    rig.Until([&] { return clock.stamps.size() >= before + 2; }, 10);
    ASSERT_EQ(clock.stamps.size(), before + 2);
    EXPECT_NEAR(clock.stamps[before + 1] - clock.stamps[before], 2.0f, 0.15f);
}

TEST(LoadRetryTest, RetriesStopWhileAdsAreDisabled) {
    AdsRig rig(InstantLoads());
    rig.mediation().Controls(AdFormat::Interstitial).forceNoFill = true;
    FailureClock clock(rig.mediation().Interstitial());
    rig.Until([&] { return rig.mediation().IsInitialized(); });
    rig.ads->InitializeInterstitialAds();
    rig.Until([&] { return clock.stamps.size() >= 2; });
    GlobalData::SetAdsDisabled(1);
    const size_t count = clock.stamps.size();
    // Longer than the 64 s cap, so even the longest retry would have come due.
    rig.Seconds(120);
    EXPECT_EQ(clock.stamps.size(), count);
}

TEST(LoadRetryTest, RewardedFailuresBackOffTheSameWay) {
    AdsRig rig(InstantLoads());
    rig.mediation().Controls(AdFormat::Rewarded).forceNoFill = true;
    FailureClock clock(rig.mediation().Rewarded());
    rig.Until([&] { return rig.mediation().IsInitialized(); });
    rig.ads->InitializeRewardedAds();
    rig.Until([&] { return clock.stamps.size() >= 8; }, 300);
    ExpectGaps(clock.Gaps(), {2, 4, 8, 16, 32, 64, 64});
    // Rewarded loads are never gated.
    GlobalData::SetAdsDisabled(1);
    const size_t count = clock.stamps.size();
    // One second more than the longest wait, so at least one retry falls inside it.
    rig.Seconds(65);
    EXPECT_GT(clock.stamps.size(), count);
}

}  // namespace
