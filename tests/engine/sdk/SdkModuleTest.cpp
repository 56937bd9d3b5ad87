/*
 * Runs the SDK services inside a whole engine instead of the small rig, to check the wiring
 * between them: frames drive the SDK clock, callbacks come back during a step, and pause,
 * reachability and URL opening pass through the platform layer. Each test builds its Sandbox
 * before it uses SdkModule::Get(), and nothing advances until the sandbox is stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/sdk/SdkModule.h"
#include "tests/support/Sandbox.h"

namespace engine {
namespace {

using sdk::AdFormat;

TEST(SdkModuleTest, StandInsRunOnTheEnginesFramesAndCallBackInTheMainThreadPhase) {
    test::Sandbox sandbox;
    SdkModule& sdk = SdkModule::Get();
    bool initialised = false;
    sdk.Mediation().OnInitialized.Add([&](const sdk::MediationInitStatus&) { initialised = true; });
    sdk.Mediation().Initialize(sdk.Context().Settings().mediation.sdkKey);
    const float initSeconds = sdk.Context().Settings().mediation.initSeconds;
    // Half of the configured delay must not be enough, which shows that the wait follows the
    // settings.
    sandbox.StepSeconds(initSeconds * 0.5f);
    EXPECT_FALSE(initialised);
    EXPECT_TRUE(sandbox.StepUntil([&] { return initialised; }, 120));

    const std::string unit = sdk.Context().Settings().mediation.adUnits.at("interstitial");
    std::vector<std::string> events;
    sdk.Mediation().Interstitial().OnLoaded.Add(
        [&](const std::string&, const sdk::AdInfo&) { events.push_back("loaded"); });
    sdk.Mediation().Interstitial().OnHidden.Add(
        [&](const std::string&, const sdk::AdInfo&) { events.push_back("hidden"); });
    sdk.Mediation().Load(AdFormat::Interstitial, unit);
    ASSERT_TRUE(
        sandbox.StepUntil([&] { return sdk.Mediation().IsReady(AdFormat::Interstitial, unit); }, 600));
    // Readiness is polled apart from callback delivery, so one more frame gives a queued OnLoaded
    // the chance to arrive.
    sandbox.Step();
    EXPECT_EQ(events, std::vector<std::string>{"loaded"});

    sdk.Mediation().Show(AdFormat::Interstitial, unit);
    sandbox.Step();
    const auto showing = sdk.ShowingFullScreenAd();
    ASSERT_TRUE(showing.has_value());
    EXPECT_EQ(showing->network, "mediation");
    EXPECT_GT(showing->remainingSeconds, 0.0f);
    sdk.RequestCloseShowingAd();
    // Closing is a request that takes effect over the following frames; `hidden` must then have
    // arrived exactly once.
    sandbox.Step(2);
    EXPECT_FALSE(sdk.ShowingFullScreenAd().has_value());
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "hidden"}));
}

TEST(SdkModuleTest, SdkTimeIsRealTimeAndIgnoresTheTimeScale) {
    test::Sandbox sandbox;
    SdkModule& sdk = SdkModule::Get();
    // With game time stopped, one stepped second must still add 1.0 to the SDK clock.
    sandbox.engine().time().timeScale = 0.0f;
    const double before = sdk.Context().Now();
    sandbox.StepSeconds(1.0f);
    EXPECT_NEAR(sdk.Context().Now() - before, 1.0, 1e-3);
}

TEST(SdkModuleTest, FollowsThePlatformsReachability) {
    test::SandboxOptions options;
    options.offline = true;
    test::Sandbox sandbox(options);
    SdkModule& sdk = SdkModule::Get();
    EXPECT_FALSE(sdk.Context().IsOnline());
    // No frame is stepped between the change and the check, so IsOnline has to reflect the new
    // state at once.
    Platform::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_TRUE(sdk.Context().IsOnline());
}

TEST(SdkModuleTest, PauseReachesTheAdNetworksAppStateListeners) {
    test::Sandbox sandbox;
    std::vector<sdk::AppState> states;
    SdkModule::Get().Network().OnAppStateChanged.Add([&](sdk::AppState s) { states.push_back(s); });
    sandbox.engine().Pause(true);
    sandbox.engine().Pause(false);
    // Both changes happen before this one step, so the listener must receive each of them in
    // order, not just the final state.
    sandbox.Step();
    EXPECT_EQ(states, (std::vector<sdk::AppState>{sdk::AppState::Background, sdk::AppState::Foreground}));
}

TEST(SdkModuleTest, TestEnginesWriteNoLogsUnlessGivenAFolder) {
    test::Sandbox sandbox;
    EXPECT_EQ(SdkModule::Get().Analytics().FilePath(), "");
    EXPECT_EQ(SdkModule::Get().Attribution().FilePath(), "");
}

TEST(SdkModuleTest, StorePageOpensThroughThePlatformBridge) {
    test::Sandbox sandbox;
    SdkModule::Get().Review().OpenStorePage("com.example.cat");
    // No opener is installed here as ReviewRig does, so the address has to show up in the
    // platform's own list.
    ASSERT_EQ(Platform::OpenedURLs().size(), 1u);
    EXPECT_EQ(Platform::OpenedURLs()[0], "https://store.invalid/apps/details?id=com.example.cat");
}

}  // namespace
}  // namespace engine
