#include <gtest/gtest.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneManagerImpl.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/SdkModule.h"
#include "framework/flow/KvSplash.h"
#include "services/ads/ADDelay.h"
#include "services/ads/Ads.h"
#include "services/ads/AdsManager_Fallback.h"
#include "services/analytics/AttributionCallScript.h"
#include "services/remoteconfig/RC_Manager.h"
#include "support/Sandbox.h"

namespace {

engine::test::SandboxOptions Fixture(const char* name) {
    engine::test::SandboxOptions options;
    options.assetsDir = std::string(HC_SOURCE_DIR) + "/tests/fixtures/" + name;
    return options;
}

// The first scene places the pacer before the wrapper; only the project's execution order puts the
// wrapper's first frame first, so the pacer finds it and sets interstitials up.
TEST(StartupOrderTest, TheWrapperStartsBeforeThePacerInTheFirstScene) {
    engine::test::Sandbox sandbox(Fixture("services"));
    sandbox.engine().scenes().LoadNow("First");
    sandbox.Step();
    ASSERT_TRUE(Ads::ins);
    EXPECT_EQ(Ads::ins->gameObject()->name(), "Advertising");
    EXPECT_TRUE(ADDelay::ins);
    EXPECT_TRUE(AdsManager_Fallback::ins);
    EXPECT_TRUE(AttributionCallScript::instance);
    EXPECT_TRUE(RC_Manager::Instence);
    EXPECT_GT(engine::SdkModule::Get().Mediation().Interstitial().OnLoaded.Count(), 0u)
        << "the pacer set mediation interstitials up";
    // The first load goes out before the SDK is ready and retries; interstitials arrive in the end.
    EXPECT_TRUE(sandbox.StepUntil(
        [] {
            return engine::SdkModule::Get().Mediation().IsReady(engine::sdk::AdFormat::Interstitial,
                                                                "fixture-interstitial");
        },
        600));

    // The splash's banner request came after the wrapper started; the banner shows once created.
    bool bannerShown = false;
    for (const auto& banner : engine::SdkModule::Get().VisibleBanners())
        bannerShown |=
            banner.adUnitId == "fixture-banner-right" && banner.position == engine::sdk::AdPosition::TopRight;
    EXPECT_TRUE(bannerShown);

    // Every service survives the next scene load.
    sandbox.engine().scenes().LoadFromText(R"({"objects": []})", "Menu");
    sandbox.Step();
    EXPECT_TRUE(Ads::ins && ADDelay::ins && AdsManager_Fallback::ins && RC_Manager::Instence);
}

TEST(StartupOrderTest, WithoutTheOrderThePacerFindsNoWrapper) {
    engine::test::Sandbox sandbox(Fixture("basic"));  // a project with no entry for the wrapper
    // Execution orders live in the process-wide type registry; another project loaded earlier in
    // this process may have set one.
    engine::TypeRegistry::Get().SetExecutionOrder("Ads", 0);
    KvSplash::ShowBannerRight = nullptr;
    sandbox.LoadSceneJson(R"({"objects": [
        {"name": "Splash", "components": [{"type": "KvSplash", "nextSceneName": "A"}]},
        {"name": "AdBreak", "components": [{"type": "ADDelay"}]},
        {"name": "Advertising", "components": [{"type": "Ads"}]}
    ]})");
    sandbox.Step();
    ASSERT_TRUE(Ads::ins);
    EXPECT_EQ(engine::SdkModule::Get().Mediation().Interstitial().OnLoaded.Count(), 0u);
    sandbox.StepSeconds(3);
    EXPECT_TRUE(engine::SdkModule::Get().VisibleBanners().empty())
        << "the splash asked before the wrapper ran";
    engine::Log::SetEnabled(true);
}

}  // namespace
