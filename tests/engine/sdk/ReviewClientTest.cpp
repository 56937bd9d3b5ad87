/*
 * Exercises the review flow and the haptics recorder. ReviewRig turns the client's callback
 * interface into plain return values: each helper starts an operation, steps the rig's clock and
 * queue, then hands back what the callback stored. A launch consumes the information a request
 * produced, so the tests call Request before Launch. Store page openings land in a vector instead
 * of leaving the test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/HapticsPlayer.h"
#include "engine/sdk/ReviewClient.h"
#include "tests/engine/sdk/SdkTestRig.h"

namespace engine::sdk {
namespace {

using test::SdkTestRig;

struct ReviewRig : SdkTestRig {
    std::vector<std::string> opened;
    ReviewClient client{ctx};
    ReviewRig() {
        ctx.SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
    }
    std::pair<std::optional<ReviewInfo>, ReviewErrorCode> Request() {
        // Starts out as a failure, so a callback that never arrives cannot pass for NoError.
        std::pair<std::optional<ReviewInfo>, ReviewErrorCode> out{std::nullopt,
                                                                  ReviewErrorCode::InvalidRequest};
        client.RequestReviewFlow([&](std::optional<ReviewInfo> info, ReviewErrorCode code) {
            out = {info, code};
        });
        // The callback writes to `out` by reference, so it has to run within these four 0.25 s
        // frames, before the function returns.
        Step(1);
        return out;
    }
    // Returns nullopt if the callback never ran, which compares unequal to every error code.
    std::optional<ReviewErrorCode> Launch(const ReviewInfo& info) {
        std::optional<ReviewErrorCode> out;
        client.LaunchReviewFlow(info, [&](ReviewErrorCode code) { out = code; });
        Step(2);
        return out;
    }
};

TEST(ReviewClientTest, RequestThenLaunchShowsOneFlow) {
    ReviewRig rig;
    const auto [info, code] = rig.Request();
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(code, ReviewErrorCode::NoError);
    EXPECT_EQ(rig.Launch(*info), ReviewErrorCode::NoError);
    EXPECT_EQ(rig.client.FlowsShown(), 1);
    EXPECT_EQ(rig.Launch(*info), ReviewErrorCode::InvalidRequest) << "information is used up by a launch";
    // A made-up ReviewInfo is refused just like a used one, and neither refusal adds to
    // FlowsShown.
    EXPECT_EQ(rig.Launch(ReviewInfo{99}), ReviewErrorCode::InvalidRequest);
    EXPECT_EQ(rig.client.FlowsShown(), 1);
    EXPECT_TRUE(rig.opened.empty());
}

TEST(ReviewClientTest, FailuresReportAnErrorCode) {
    {
        ReviewRig rig;
        rig.ctx.SetOffline(true);
        const auto [info, code] = rig.Request();
        EXPECT_FALSE(info.has_value());
        EXPECT_EQ(code, ReviewErrorCode::NetworkError);
    }
    {
        ReviewRig rig;
        rig.client.SetFailRequest(true);
        EXPECT_EQ(rig.Request().second, ReviewErrorCode::ServiceUnavailable);
    }
    {
        ReviewRig rig;
        rig.client.SetFailLaunch(true);
        const auto info = rig.Request().first;
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(rig.Launch(*info), ReviewErrorCode::ServiceUnavailable);
        EXPECT_EQ(rig.client.FlowsShown(), 0);
    }
}

TEST(ReviewClientTest, StorePageFallbackOpensTheConfiguredAddress) {
    ReviewRig rig;
    rig.client.OpenStorePage("com.example.cat");
    EXPECT_EQ(rig.opened, std::vector<std::string>{"https://store.invalid/apps/details?id=com.example.cat"});
}

TEST(HapticsPlayerTest, RecordsPresetsAndIgnoresOthers) {
    HapticsPlayer haptics;
    // 0 and 8 are the ends of the accepted range; -1 and 9 lie just outside it and must leave no
    // trace in Played.
    EXPECT_TRUE(haptics.PlayPreset(0));
    EXPECT_TRUE(haptics.PlayPreset(8));
    EXPECT_FALSE(haptics.PlayPreset(-1));
    EXPECT_FALSE(haptics.PlayPreset(9));
    EXPECT_EQ(haptics.Played(), (std::vector<int>{0, 8}));
    EXPECT_TRUE(haptics.IsInitialized());
}

}  // namespace
}  // namespace engine::sdk
