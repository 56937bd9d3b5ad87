/*
 * Covers reading the SDK settings and the timers of SdkContext. The settings tests go from the
 * shipped file, through partial text that falls back to defaults, to text that must be rejected
 * with a message. The timer test drives a bare context by hand, since time there moves only
 * through Tick.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/sdk/SdkSettings.h"
#include "tests/engine/sdk/SdkTestRig.h"

namespace engine::sdk {
namespace {

TEST(SdkSettingsTest, ShippedSettingsFillEveryFormat) {
    const SdkSettings s = test::ShippedSettings();
    for (int f = 0; f < kAdFormatCount; ++f) {
        SCOPED_TRACE(AdFormatKey(static_cast<AdFormat>(f)));
        EXPECT_FALSE(s.mediation.formats[f].formatName.empty());
        EXPECT_FALSE(s.mediation.formats[f].networks.empty());
        EXPECT_GT(s.mediation.formats[f].revenueUsd, 0);
    }
    for (int k = 0; k < kNetworkAdKindCount; ++k) {
        SCOPED_TRACE(NetworkAdKindKey(static_cast<NetworkAdKind>(k)));
        EXPECT_FALSE(s.adNetwork.formats[k].adSources.empty());
        EXPECT_GT(s.adNetwork.formats[k].valueMicros, 0);
    }
    EXPECT_FALSE(s.mediation.sdkKey.empty());
    EXPECT_FALSE(s.attribution.appKeyAndroid.empty());
}

TEST(SdkSettingsTest, MissingFieldsKeepDefaultsAndBadTextIsAnError) {
    std::string error;
    const auto partial =
        SdkSettings::Parse(R"({"mediation": {"formats": {"rewarded": {"fill": 0.25}}}})", &error);
    ASSERT_TRUE(partial.has_value()) << error;
    EXPECT_DOUBLE_EQ(partial->mediation.Format(AdFormat::Rewarded).fill, 0.25);
    EXPECT_DOUBLE_EQ(partial->mediation.Format(AdFormat::Interstitial).fill, 1.0);
    EXPECT_EQ(partial->mediation.Format(AdFormat::Interstitial).formatName, "interstitial");

    // Covers empty text, a root that is not an object, and wrong types for a top-level value, a
    // whole section and a field within a section.
    const char* bad[] = {"", "[1]", "{\"seed\": \"seven\"}", "{\"mediation\": 3}",
                         "{\"remoteConfig\": {\"fetchSeconds\": \"fast\"}}"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        // Without this, a message left by the previous case would satisfy the check below.
        error.clear();
        EXPECT_FALSE(SdkSettings::Parse(text, &error).has_value());
        EXPECT_FALSE(error.empty());
    }
    EXPECT_FALSE(SdkSettings::LoadFile("/nonexistent/sdk.json", &error).has_value());

    // Errors name the field by its path.
    const struct {
        const char* text;
        const char* path;
    } named[] = {
        {R"({"mediation": {"formats": {"rewarded": {"fill": "full"}}}})", "mediation.formats.rewarded.fill:"},
        {R"({"adNetwork": {"formats": {"banner": {"adSources": 3}}}})", "adNetwork.formats.banner.adSources"},
        {R"({"review": {"storeUrl": 1}})", "review.storeUrl:"},
        {R"({"mediation": {"formats": {"mrec": []}}})", "mediation.formats.mrec must be an object"},
    };
    for (const auto& c : named) {
        SCOPED_TRACE(c.text);
        EXPECT_FALSE(SdkSettings::Parse(c.text, &error).has_value());
        EXPECT_NE(error.find(c.path), std::string::npos) << error;
    }
}

TEST(SdkContextTest, TimersRunInDueOrderAndChainedZeroDelaysWaitATick) {
    // No rig and no queue here: the timers run inside Tick itself, so `order` can be read straight
    // after it.
    SdkContext ctx(SdkSettings{}, nullptr);
    std::string order;
    // Only the address matters, as the tag that CancelOwner matches.
    int owner = 0;
    ctx.After(
        2.0, [&] { order += "b"; }, &owner);
    ctx.After(
        1.0,
        [&] {
            order += "a";
            ctx.After(
                0, [&] { order += "c"; }, &owner);
        },
        &owner);
    const auto cancelled = ctx.After(
        0.5, [&] { order += "x"; }, &owner);
    ctx.Cancel(cancelled);
    // Passes both due times at once: `a` at 1.0 runs before `b` at 2.0 although it was added
    // later. The `c` that `a` schedules with no delay waits for the next Tick, even one of zero
    // length.
    ctx.Tick(3.0f);
    EXPECT_EQ(order, "ab");
    ctx.Tick(0);
    EXPECT_EQ(order, "abc");
    ctx.After(
        1.0, [&] { order += "y"; }, &owner);
    ctx.CancelOwner(&owner);
    ctx.Tick(5.0f);
    EXPECT_EQ(order, "abc");
}

}  // namespace
}  // namespace engine::sdk
