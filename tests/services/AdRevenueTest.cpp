/*
 * Checks what is reported when an ad pays: an analytics event, an attribution record, or both.
 * Mediation revenue is fed straight into the callbacks the wrapper registered, so no ad has to be
 * shown, while the fallback network's ads are loaded and shown in the rig. The tests then read the
 * lines that the two reporting channels wrote and compare JSON fragments or counts. Setup can
 * already write lines, so some counts are taken as the difference from an earlier baseline.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdk/AdMediation.h"
#include "engine/sdk/AdNetwork.h"
#include "tests/services/AdsRig.h"

namespace {

using engine::sdk::AdFormat;
using engine::sdk::AdInfo;
using engine::sdk::NetworkAdKind;
using services_test::AdsRig;
using services_test::RigOptions;

// Counts lines, not occurrences: a line holding the fragment twice still adds 1, since the
// comparison gives true or false.
size_t CountContaining(const std::vector<std::string>& lines, const std::string& fragment) {
    size_t n = 0;
    for (const auto& line : lines) n += line.find(fragment) != std::string::npos;
    return n;
}

// One paid impression and what it must produce. The attribution text is written out instead of
// being worked out from revenue, so the conversion itself is tested: ecpm is revenue times 1000,
// as in 0.002 giving 2.0.
struct MediationRevenueCase {
    const char* name;
    AdFormat format;
    const char* formatName;
    double revenue;
    const char* attribution;  // the record's type and ecpm
    bool analytics;
};

class MediationRevenueTest : public ::testing::TestWithParam<MediationRevenueCase> {};

TEST_P(MediationRevenueTest, ReportsToAnalyticsAndAttribution) {
    const MediationRevenueCase& c = GetParam();
    RigOptions options;
    options.fallback = false;  // its banner would pay on its own
    AdsRig rig(options);
    rig.Until([&] { return rig.mediation().IsInitialized(); });
    rig.ads->InitializeInterstitialAds();
    rig.ads->InitializeRewardedAds();
    rig.Seconds(1);  // banner and medium rectangle created, with their callbacks
    // Baselines are taken after setup, so lines written during start-up do not enter the counts
    // below.
    const size_t analyticsBefore = rig.AnalyticsLines().size();
    const size_t attributionBefore = rig.AttributionLines().size();

    AdInfo info;
    info.adUnitId = "unit-under-test";
    info.format = c.formatName;
    info.networkName = "ServingNetwork";
    info.revenue = c.revenue;
    // Invoking the callback by hand stands for one paid impression. A handler registered twice
    // would write two lines and break the count of 1.
    rig.mediation().Callbacks(c.format).OnRevenuePaid.Invoke(info.adUnitId, info);

    const auto analytics = rig.AnalyticsLines();
    // The test stops here if no line was added, which keeps back() below from reading an empty
    // list or an older line.
    ASSERT_EQ(analytics.size() - analyticsBefore, c.analytics ? 1u : 0u);
    if (c.analytics) {
        char value[64];
        // %g prints 0.0002 as it stands, but an amount below 0.0001 would turn into exponent form,
        // such as 2e-05. A new case that small would match only if the logged line used the same
        // form.
        std::snprintf(value, sizeof(value), "%g", c.revenue);
        EXPECT_NE(analytics.back().find(std::string(R"("event":"ad_impression","params":{"ad_platform":")") +
                                        rig.mediation().PlatformName() +
                                        R"(","ad_source":"ServingNetwork","ad_unit_name":"unit-under-test",)"
                                        R"("ad_format":")" +
                                        c.formatName + R"(","value":)" + value + R"(,"currency":"USD"}})"),
                  std::string::npos)
            << analytics.back();
    }
    const auto attribution = rig.AttributionLines();
    ASSERT_EQ(attribution.size() - attributionBefore, 1u);
    const std::string platform = rig.mediation().PlatformName();
    // The whole record is matched. Both platform fields hold the mediation's name; the serving
    // network set in info appears in the analytics event but has no field here, and ad_id is the
    // fixed text product_id instead of the ad unit.
    EXPECT_NE(
        attribution.back().find(R"("record":{"ad_platform":")" + platform + R"(","mediation_platform":")" +
                                platform + R"(","ad_appid":null,"ad_id":"product_id",)" + c.attribution +
                                R"(,"currency_type":"USD","is_rendered":true,)"
                                R"("customProperties":{"K1":"V1","K2":"V2","K3":2},"checkId":null})"),
        std::string::npos)
        << attribution.back();
}

// The expected ad_type is 1 for rewarded, 2 for app open, 3 for interstitial and 5 for both banner
// shapes. The case names become part of the test names, so they may hold just letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Formats, MediationRevenueTest,
    ::testing::Values(MediationRevenueCase{"Interstitial", AdFormat::Interstitial, "INTERSTITIAL", 0.002,
                                           R"("ad_type":3,"ad_ecpm":2.0)", true},
                      MediationRevenueCase{"Rewarded", AdFormat::Rewarded, "REWARDED", 0.012,
                                           R"("ad_type":1,"ad_ecpm":12.0)", true},
                      MediationRevenueCase{"Banner", AdFormat::Banner, "BANNER", 0.0002,
                                           R"("ad_type":5,"ad_ecpm":0.2)", true},
                      MediationRevenueCase{"MediumRectangle", AdFormat::MRec, "MREC", 0.0005,
                                           R"("ad_type":5,"ad_ecpm":0.5)", true},
                      MediationRevenueCase{"AppOpenHasNoAnalyticsEvent", AdFormat::AppOpen, "APP_OPEN", 0.004,
                                           R"("ad_type":2,"ad_ecpm":4.0)", false}),
    [](const ::testing::TestParamInfo<MediationRevenueCase>& info) { return std::string(info.param.name); });

TEST(MediationRevenueTest, NoAttributionComponentSkipsTheRecordOnly) {
    RigOptions options;
    options.fallback = false;
    options.reports = false;
    AdsRig rig(options);
    // With reports off, the analytics component is added by hand, and the revenue event must reach
    // it with no attribution component beside it.
    rig.services->AddComponent<AdImpressionAnalytics>();
    rig.Until([&] { return rig.mediation().IsInitialized(); });
    rig.ads->InitializeInterstitialAds();
    AdInfo info;
    info.revenue = 0.002;
    rig.mediation().Interstitial().OnRevenuePaid.Invoke("unit", info);
    EXPECT_EQ(rig.AttributionLines().size(), 0u);
    EXPECT_EQ(CountContaining(rig.AnalyticsLines(), "ad_impression"), 1u);
}

// The fallback network's paid events become attribution records (never analytics events) that name
// the serving ad source.
TEST(FallbackRevenueTest, EveryPaidFormatIsAttributed) {
    RigOptions options;
    options.tune = [](engine::sdk::SdkSettings& s) {
        // A separate amount and currency for this format show that both are taken from the paid
        // event. 1500 micros are 0.0015 per impression, which makes an ecpm of 1.5, and EUR must
        // come through unconverted.
        auto& rewarded = s.adNetwork.formats[static_cast<int>(NetworkAdKind::Rewarded)];
        rewarded.valueMicros = 1500;
        rewarded.currencyCode = "EUR";
    };
    AdsRig rig(options);
    rig.Seconds(8);  // banner, interstitial and rewarded video loaded
    const auto afterBanner = rig.AttributionLines();
    EXPECT_EQ(CountContaining(afterBanner,
                              R"("ad_appid":"source-a-1","ad_id":"source-a","ad_type":5,"ad_ecpm":0.15,)"
                              R"("currency_type":"USD","is_rendered":true,"customProperties":null)"),
              1u)
        << "the simple banner's impression";

    rig.fallback->ShowInterstitial();
    rig.sandbox.Step(2, AdsRig::kDt);
    rig.FinishShowing();
    // No actions are passed: the payment is reported whether or not the caller waits for a reward.
    rig.fallback->ShowRVideo(nullptr, nullptr);
    rig.sandbox.Step(2, AdsRig::kDt);
    rig.FinishShowing();
    // Unlike the two formats above, the app open ad is requested by the test itself and given 2 s
    // to load before it is shown.
    rig.fallback->LoadAppOpen();
    rig.Seconds(2);
    rig.fallback->ShowAppOpenAd();
    rig.sandbox.Step(2, AdsRig::kDt);
    rig.FinishShowing();

    const auto lines = rig.AttributionLines();
    const std::string network = rig.network().PlatformName();
    // Here the two platform fields differ: ad_platform is the source that served the ad,
    // mediation_platform the network that delivered it. A count of 1 also rules out a second
    // report for the same impression.
    EXPECT_EQ(CountContaining(lines,
                              R"("ad_platform":"StandInSourceB","mediation_platform":")" + network +
                                  R"(","ad_appid":"source-b-1","ad_id":"source-b","ad_type":3,"ad_ecpm":1.8,)"
                                  R"("currency_type":"USD")"),
              1u);
    EXPECT_EQ(
        CountContaining(lines, R"("ad_appid":"source-b-2","ad_id":"source-b","ad_type":1,"ad_ecpm":1.5,)"
                               R"("currency_type":"EUR")"),
        1u);
    EXPECT_EQ(
        CountContaining(lines, R"("ad_appid":"source-a-4","ad_id":"source-a","ad_type":2,"ad_ecpm":3.0,)"),
        1u);
    EXPECT_EQ(CountContaining(rig.AnalyticsLines(), "ad_impression"), 0u);
}

TEST(FallbackRevenueTest, APaidEventForAnAdNoLongerHeldSendsNothing) {
    AdsRig rig;
    rig.Seconds(1);
    const size_t before = rig.AttributionLines().size();
    // The value is complete, so it is the missing ad that keeps a record from being sent.
    engine::sdk::AdValue value;
    value.valueMicros = 400;
    value.currencyCode = "USD";
    rig.attribution->HandleAdPaidEvent(value, AdType::RectBanner, 0);  // no medium rectangle was made
    rig.attribution->HandleAdPaidEvent(value, AdType::AppOpen, 2);     // none loaded
    EXPECT_EQ(rig.AttributionLines().size(), before);
}

TEST(AttributionTest, StartsTheSdkWithTheConfiguredKey) {
    AdsRig rig;
    rig.Seconds(1);
    EXPECT_TRUE(rig.sdk().Attribution().IsPreInitialized());
    EXPECT_TRUE(rig.sdk().Attribution().IsInitialized()) << "the settings' key is not empty";
    EXPECT_TRUE(rig.sdk().Attribution().RemoteConfigEnabled());
    // Compared with the rig's settings instead of a literal, so a changed key needs no change
    // here.
    EXPECT_EQ(rig.attribution->appKeyAndroidValue(), rig.settings().attribution.appKeyAndroid);
}

}  // namespace
