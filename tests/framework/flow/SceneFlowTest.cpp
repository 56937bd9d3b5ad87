/*
 * Follows the game's first scenes from boot through the loading screen to the menu, and checks the
 * loading bar, what outlives a scene change and how overlapping load requests are handled. The
 * fixture's watcher samples the loading scene both once per check and on each progress event,
 * because that scene is gone by the time the results are compared. A last test, with a sandbox of
 * its own, checks which buttons open the privacy page.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManagerImpl.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "framework/flow/KvGameManager.h"
#include "framework/flow/KvLoading.h"
#include "framework/flow/KvLoadingEvent.h"
#include "framework/ui/KvMarkerButtons.h"
#include "support/Sandbox.h"
#include "tests/framework/RecordLog.h"
#include "tests/framework/UiRig.h"

using engine::SceneManager;

namespace {

std::string FlowFixture() {
    return std::string(HC_SOURCE_DIR) + "/tests/fixtures/framework_flow";
}

// Boot (game manager and splash) → Loading (bar) → MainMenu, as the first scene of the game runs.
class SceneFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // No step follows, so a test sees the splash from its first frame.
        sandbox.engine().scenes().LoadNow("Boot");
        // Watch the loading scene's bar each frame it exists, and at each progress record (heard after
        // the bar, which registered later).
        watchBar = [this] {
            // Bar and Done exist in the loading scene, so each lookup may give null and is tested.
            // The results are kept in members, and doneShown is not reset once it is set, since
            // the objects go away with their scene.
            engine::SceneObject* bar = engine::SceneObject::Find("Canvas/Bar");
            engine::SceneObject* done = engine::SceneObject::Find("Canvas/Done");
            if (bar) fills.push_back(bar->GetComponent<engine::Image>()->fillAmount());
            if (done) doneShown = true;
            if (auto* loading = engine::FindObjectOfType<KvLoading>()) lastState = loading->State();
        };
    }
    std::string Active() { return SceneManager::GetActiveScene()->name(); }

    engine::test::Sandbox sandbox{{.assetsDir = FlowFixture()}};
    std::function<void()> watchBar;
    std::vector<float> fills;
    bool doneShown = false;
    KvLoading::LoadingState lastState = KvLoading::LoadingState::Nothing;
};

// Registered before the loading scene's bar, so it hears each record after the bar has.
struct BarWatch : Korvane::Tools::Events::IKvEventListener<KvLoadingEvent> {
    // The function passed in captures the fixture, so a BarWatch must not outlive it; a local in
    // the test body meets that.
    explicit BarWatch(std::function<void()> watch) : watch(std::move(watch)) {
        Korvane::Tools::Events::KvEventManager::AddListener<KvLoadingEvent>(this);
    }
    // Leaving the list here keeps the event manager from calling an object that no longer exists.
    ~BarWatch() override { Korvane::Tools::Events::KvEventManager::RemoveListener<KvLoadingEvent>(this); }
    void OnKvEvent(KvLoadingEvent) override { watch(); }
    std::function<void()> watch;
};

TEST_F(SceneFlowTest, SplashLoadsTheMenuThroughTheLoadingScreenWithTheSmoothedBar) {
    kvtest::RecordLog<KvLoadingEvent> progress;
    // Has to be created before the first step, while the loading scene's bar is not yet
    // registered.
    BarWatch bar(watchBar);
    std::vector<std::string> scenes;
    ASSERT_TRUE(sandbox.StepUntil([&] {
        // A name is added when it differs from the last one, so many frames in one scene give one
        // entry and an unexpected scene in between would show up.
        if (scenes.empty() || scenes.back() != Active()) scenes.push_back(Active());
        watchBar();
        return Active() == "MainMenu";
    }));
    EXPECT_EQ(scenes, (std::vector<std::string>{"Boot", "Loading", "MainMenu"}));
    ASSERT_FALSE(fills.empty());
    EXPECT_LT(fills.front(), 0.1f);
    // The bar may pause but must not move backwards; the index starts at 1 because each sample is
    // compared with the one before it.
    for (size_t i = 1; i < fills.size(); ++i) EXPECT_GE(fills[i], fills[i - 1]) << i;
    EXPECT_FLOAT_EQ(fills.back(), 1.0f);
    EXPECT_EQ(lastState, KvLoading::LoadingState::Complete);
    EXPECT_TRUE(doneShown) << "onProgressComplete ran";
    EXPECT_GE(progress.records.back().Progress, 0.99f);
    // The manager came along; the splash did not.
    EXPECT_NE(KvGameManager::Instance(), nullptr);
    EXPECT_EQ(engine::SceneObject::Find("Splash"), nullptr);
    EXPECT_TRUE(engine::Time::keepScreenAwake());
}

TEST_F(SceneFlowTest, RequestDuringTheLoadIsDroppedAndStoredProgressSurvivesTheSwitch) {
    sandbox.Step();
    KvGameManager* manager = KvGameManager::Instance();
    // The four values differ from one another, so a mix-up between stored fields would show as
    // well as a loss.
    manager->SetLevelNumber(3, false);
    manager->SetLevel(2);
    KvGameManager::SetPoints(500);
    KvGameManager::SetWinCount(4);
    sandbox.StepSeconds(0.3f);
    ASSERT_EQ(Active(), "Loading");
    // The load started by the splash is still running, so this request is dropped and not queued.
    manager->LoadScene("Level 12", true, false, true);
    ASSERT_TRUE(sandbox.StepUntil([&] { return !manager->SceneRoutineRunning(); }));
    // A further second after the routine ends gives a request that had been queued the time to
    // take effect and fail the check below.
    sandbox.StepSeconds(1.0f);
    EXPECT_EQ(Active(), "MainMenu");
    EXPECT_EQ(manager->GetLevelNumber(), 3);
    EXPECT_EQ(manager->GetLevel(), 2);
    EXPECT_EQ(KvGameManager::Points(), 500);
    EXPECT_EQ(KvGameManager::WinCount(), 4);

    // Once the first load is over, a new one goes through.
    manager->LoadScene("Level 12", true, false, true);
    ASSERT_TRUE(sandbox.StepUntil([&] { return Active() == "Level 12"; }));
}

TEST_F(SceneFlowTest, LoadingBarCompletesOncePerEnable) {
    sandbox.StepSeconds(0.3f);
    ASSERT_EQ(Active(), "Loading");
    auto* loading = engine::FindObjectOfType<KvLoading>();
    ASSERT_NE(loading, nullptr);
    // Just under 1 is already enough to complete, so the bar does not depend on receiving exactly
    // 1.
    loading->UpdateProgress(0.995f);
    EXPECT_EQ(loading->State(), KvLoading::LoadingState::Complete);
    engine::SceneObject* done = engine::SceneObject::Find("Canvas/Done");
    ASSERT_NE(done, nullptr);
    // Done is hidden by hand so that a second completion would make it visible again. The values
    // 0.5 and 1.0 then try to trigger one by falling back and rising once more.
    done->SetActive(false);
    loading->UpdateProgress(0.5f);
    loading->UpdateProgress(1.0f);
    EXPECT_EQ(engine::SceneObject::Find("Canvas/Done"), nullptr) << "completes at most once";
    EXPECT_FLOAT_EQ(engine::SceneObject::Find("Canvas/Bar")->GetComponent<engine::Image>()->fillAmount(),
                    1.0f);
    // Switching the object off and on starts a new round: the state returns to Progress and the
    // bar to 0, so the loading screen can complete again.
    loading->gameObject()->SetActive(false);
    loading->gameObject()->SetActive(true);
    EXPECT_EQ(loading->State(), KvLoading::LoadingState::Progress);
    EXPECT_FLOAT_EQ(engine::SceneObject::Find("Canvas/Bar")->GetComponent<engine::Image>()->fillAmount(),
                    0.0f);
}

TEST(KvGameManagerButtons, OnlyPrivacyPolicyButtonsOpenThePage) {
    engine::test::Sandbox sandbox;
    // The manager keeps itself across the canvas scene's load.
    sandbox.LoadSceneJson(R"({"objects": [{"name": "Game", "components": [
        {"type": "KvGameManager", "privacyPolicyURL": "https://example.com/privacy"}]}]})",
                          "Game");
    kvtest::UiRig ui(sandbox);
    // A derived button type, to check that the manager accepts anything that is a privacy button
    // and not just the exact class.
    class SpecialPrivacyButton : public KvPrivacyPolicyButton {};
    auto* home = ui.Button<KvHomeButton>("Home", {-200, 0});
    auto* privacy = ui.Button<KvPrivacyPolicyButton>("Privacy", {0, 0});
    auto* special = ui.Button<SpecialPrivacyButton>("Special", {200, 0});
    ui.Tap(*home);
    EXPECT_TRUE(engine::Platform::OpenedURLs().empty());
    ui.Tap(*privacy);
    ui.Tap(*special);
    // A click event may carry no button; the manager has to take null without opening a page. The
    // two addresses expected below come from the privacy and special taps, while Home and null add
    // none.
    KvUIButtonEvent::Triggered(nullptr);
    EXPECT_EQ(engine::Platform::OpenedURLs(),
              (std::vector<std::string>{"https://example.com/privacy", "https://example.com/privacy"}));
}

}  // namespace
