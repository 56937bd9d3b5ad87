/*
 * Checks the two ways a splash can hand over to the next scene: straight to it while filling its
 * own bar, or through the loading screen with that bar left alone. Both tests use one JSON scene
 * and differ in a single flag, and they sample the bar and the active scene while the sandbox
 * steps. The banner request goes through a static callback, which each test sets itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/object/Objects.h"
#include "engine/scene/SceneManagerImpl.h"
#include "engine/ui/Image.h"
#include "framework/flow/KvFadePanelEvent.h"
#include "framework/flow/KvGameManager.h"
#include "framework/flow/KvSplash.h"
#include "support/Sandbox.h"
#include "tests/framework/RecordLog.h"

using engine::SceneManager;

namespace {

std::string FlowFixture() {
    return std::string(HC_SOURCE_DIR) + "/tests/fixtures/framework_flow";
}

// A first scene with the manager and a splash that has its own bar and skips the loading screen.
const char* kDirectSplash = R"({"objects": [
  {"name": "Game", "components": [{"type": "KvGameManager"}]},
  {"name": "Canvas", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}], "children": [
    {"name": "Bar", "transform": {"type": "RectTransform"}, "components": [
      {"type": "Image", "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0.7},
      {"type": "KvUIImageFiller", "fillImage": {"ref": "Canvas/Bar", "component": "Image"}}]}]},
  {"name": "Splash", "components": [{"type": "KvSplash", "nextSceneName": "MainMenu", "useFade": true,
     "showLoadingOnSwitch": false, "imageFiller": {"ref": "Canvas/Bar", "component": "KvUIImageFiller"}}]}
]})";

TEST(KvSplashTest, OwnBarFillsOverTheDelayAndTheNextSceneLoadsDirectly) {
    engine::test::Sandbox sandbox{{.assetsDir = FlowFixture()}};
    kvtest::RecordLog<KvFadePanelEvent> fades;
    int bannerRequests = 0;
    // The callback is static but captures a local by reference, so it has to be cleared before the
    // test returns.
    KvSplash::ShowBannerRight = [&] { ++bannerRequests; };
    sandbox.LoadSceneJson(kDirectSplash, "First");
    engine::Image* bar = engine::SceneObject::Find("Canvas/Bar")->GetComponent<engine::Image>();
    sandbox.Step();
    EXPECT_EQ(bannerRequests, 1);
    ASSERT_EQ(fades.records.size(), 1u);
    EXPECT_EQ(fades.records[0].Event, KvFadePanelEvents::FadeIn);
    EXPECT_FALSE(fades.records[0].FadeImmediately);
    // The scene stores a fill of 0.7, so a value under 0.3 after one step shows that the splash
    // reset the bar and did not continue from there.
    EXPECT_LT(bar->fillAmount(), 0.3f) << "restarted from 0";
    sandbox.StepSeconds(0.1f);
    EXPECT_GT(bar->fillAmount(), 0.2f);
    EXPECT_LT(bar->fillAmount(), 1.0f);
    bool sawLoading = false;
    ASSERT_TRUE(sandbox.StepUntil(
        [&] {
            // Looked at on every check of the wait, because a loading screen that came and went
            // would leave no trace in the final scene.
            sawLoading = sawLoading || SceneManager::GetActiveScene()->name() == "Loading";
            return SceneManager::GetActiveScene()->name() == "MainMenu";
        },
        60));
    EXPECT_FALSE(sawLoading);
    KvSplash::ShowBannerRight = nullptr;
}

TEST(KvSplashTest, WithTheLoadingScreenTheBarIsLeftAndNoBannerIsAskedWithoutTheWrapper) {
    engine::test::Sandbox sandbox{{.assetsDir = FlowFixture()}};
    KvSplash::ShowBannerRight = nullptr;
    std::string scene = kDirectSplash;
    // The search text is 28 characters long, and the space after true keeps the length the same.
    // The text must match the scene exactly: if it is not found, replace throws std::out_of_range.
    scene.replace(scene.find("\"showLoadingOnSwitch\": false"), 28, "\"showLoadingOnSwitch\": true ");
    sandbox.LoadSceneJson(scene, "First");
    engine::Image* bar = engine::SceneObject::Find("Canvas/Bar")->GetComponent<engine::Image>();
    sandbox.StepSeconds(0.1f);
    // Still the value from the scene file, which shows that the splash did not touch its own bar.
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.7f);
    // At 0.3 s in total the splash delay is over and the loading screen is still up.
    sandbox.StepSeconds(0.2f);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Loading");
}

}  // namespace
