/*
 * Runs a level from scene load to its end inside a sandboxed engine and checks the level state,
 * home screen, end panels, points, analytics and fades. SetUp boots the scene that brings the game
 * manager and clears the static switches; a test then loads a JSON level whose manager fields pick
 * how it starts. Time moves through the sandbox's steps, so a delay is pinned by one read just
 * short of it and one just past it. A record log holds what is raised after its creation, so where
 * a test creates it decides which events it counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/object/Objects.h"
#include "engine/scene/SceneManagerImpl.h"
#include "engine/ui/Text.h"
#include "framework/analytics/KvAnalyticsEvent.h"
#include "framework/characters/KvCharacterSelectionUIEvent.h"
#include "framework/flow/KvFadePanelEvent.h"
#include "framework/flow/KvGameManager.h"
#include "framework/flow/KvLevelManager.h"
#include "framework/flow/KvLevelStateEvent.h"
#include "framework/flow/KvPointsEvent.h"
#include "framework/flow/KvSwitches.h"
#include "framework/ui/KvLevelCompletePanel.h"
#include "framework/ui/KvLevelInfo.h"
#include "framework/ui/KvMarkerButtons.h"
#include "framework/ui/KvPlayButton.h"
#include "support/Sandbox.h"
#include "support/UiDriver.h"
#include "tests/framework/RecordLog.h"

using engine::SceneManager;
using engine::SceneObject;

namespace {

std::string FlowFixture() {
    return std::string(HC_SOURCE_DIR) + "/tests/fixtures/framework_flow";
}

// A level scene: the level manager with its UI managers, the home screen with Play, the complete
// panel (scaled) with Next and Home, the failed panel, and the level label.
std::string LevelScene(const std::string& managerFields) {
    // The text in managerFields is pasted straight after the manager's type value, so it must be
    // empty or begin with a comma, as in `, "directGameplay": true`. Objects refer to each other
    // by path, and the tests look up the same paths, so a rename has to be made in both places.
    // Both end-panel views start inactive, which lets a test read "found" as "shown". Next and
    // Home are 100 wide with centres 300 apart, so a tap on one cannot land on the other.
    return R"({"objects": [
  {"name": "Level", "components": [{"type": "KvLevelManager")" +
           managerFields + R"(},
     {"type": "KvGameplayUIManager", "levelCompletePanel": {"ref": "Canvas/Complete", "component": "KvLevelCompletePanel"},
      "levelFailedPanel": {"ref": "Canvas/Failed", "component": "KvLevelFailedPanel"}},
     {"type": "KvUIManager", "mainMenu": {"ref": "Canvas/Menu", "component": "KvMainMenu"}}]},
  {"name": "Canvas", "transform": {"type": "RectTransform"},
   "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "uiScaleMode": "ConstantPixelSize"}],
   "children": [
     {"name": "Menu", "components": [{"type": "KvMainMenu", "panelObject": {"ref": "Canvas/Home"}}]},
     {"name": "Home", "transform": {"type": "RectTransform"}, "children": [
       {"name": "Play", "transform": {"type": "RectTransform", "sizeDelta": [100, 50]},
        "components": [{"type": "Image"}, {"type": "Button"}, {"type": "KvPlayButton"}]}]},
     {"name": "Complete", "transform": {"type": "RectTransform"},
      "components": [{"type": "KvLevelCompletePanel", "panelObject": {"ref": "Canvas/Complete/View"}}], "children": [
       {"name": "View", "active": false, "transform": {"type": "RectTransform"}, "components": [{"type": "KvDoScale"}],
        "children": [
         {"name": "Next", "transform": {"type": "RectTransform", "sizeDelta": [100, 50], "anchoredPosition": [-150, 0]},
          "components": [{"type": "Image"}, {"type": "Button"}, {"type": "KvNextButton"}]},
         {"name": "HomeButton", "transform": {"type": "RectTransform", "sizeDelta": [100, 50], "anchoredPosition": [150, 0]},
          "components": [{"type": "Image"}, {"type": "Button"}, {"type": "KvHomeButton"}]}]}]},
     {"name": "Failed", "transform": {"type": "RectTransform"},
      "components": [{"type": "KvLevelFailedPanel", "panelObject": {"ref": "Canvas/Failed/View"}}],
      "children": [{"name": "View", "active": false, "transform": {"type": "RectTransform"}}]},
     {"name": "LevelLabel", "transform": {"type": "RectTransform"},
      "components": [{"type": "Text", "raycastTarget": false}, {"type": "KvLevelInfo", "levelTxt": {"ref": "Canvas/LevelLabel", "component": "Text"}}]}
   ]}
]})";
}

// Google Test builds a new fixture object for each test, so the sandbox is fresh each time, while
// the static flags of the level manager are not and need the reset in SetUp.
class KvLevelManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetResolution(800, 600);
        sandbox.engine().scenes().LoadNow("Boot");
        // The Boot splash would go on to load the next scene by itself. It is removed before the
        // first step, which leaves the game manager without a scene change running under the test.
        engine::DestroyImmediate(SceneObject::Find("Splash"));
        sandbox.Step();
        game = KvGameManager::Instance();
        // These flags are static and would otherwise carry a switch set in one test into the next
        // one in the same process.
        KvLevelManager::ForceHomeScreen = false;
        KvLevelManager::ForceOpenCharacterSelection = false;
    }
    // Returns the manager of the scene just loaded. After a second Load the earlier pointer
    // belongs to the replaced scene, so callers must assign the result again.
    KvLevelManager* Load(const std::string& fields = "") {
        sandbox.LoadSceneJson(LevelScene(fields), "Level 1");
        return KvLevelManager::Instance();
    }
    // Find skips inactive objects, so null here means the home screen is hidden, not that it is
    // missing from the scene.
    bool HomeShown() { return SceneObject::Find("Canvas/Home") != nullptr; }

    engine::test::Sandbox sandbox{{.assetsDir = FlowFixture()}};
    // Borrowed from the engine, not owned; set in SetUp once the first step has run.
    KvGameManager* game = nullptr;
};

TEST_F(KvLevelManagerTest, DirectGameplayReachesProgressAfterTheLoadDelayWithoutPlay) {
    // The logs come before Load because the first state record and the covering fade are raised
    // while the scene starts.
    kvtest::RecordLog<KvLevelStateEvent> states;
    kvtest::RecordLog<KvFadePanelEvent> fades;
    kvtest::RecordLog<KvAnalyticsEvent> analytics;
    KvLevelManager* level = Load(R"(, "directGameplay": true)");
    sandbox.Step();
    EXPECT_EQ(level->LevelState(), KvLevelState::Start);
    ASSERT_EQ(fades.records.size(), 1u);
    EXPECT_TRUE(fades.records[0].FadeImmediately) << "covered at once";
    // The two waits bracket the load delay of about 2 s: after 1.9 s the level is still in Start,
    // and 0.2 s later, at 2.1 s, it has passed through Load into Progress.
    sandbox.StepSeconds(1.9f);
    EXPECT_EQ(level->LevelState(), KvLevelState::Start);
    sandbox.StepSeconds(0.2f);
    EXPECT_EQ(level->LevelState(), KvLevelState::Progress);
    EXPECT_FALSE(HomeShown());
    // Load is entered and left within the last wait, so reading LevelState between steps misses
    // it. The middle one of the three records is what proves that it happened.
    ASSERT_EQ(states.records.size(), 3u);
    EXPECT_EQ(states.records[1].State, KvLevelState::Load);
    ASSERT_EQ(analytics.records.size(), 1u);
    EXPECT_EQ(analytics.records[0].Event, KvAnalyticsEvents::LevelStart);
    EXPECT_EQ(analytics.records[0].LevelNumber, 1);
}

// Loads the level three times in one run. The first shows the home screen and waits, the second
// starts by itself, and the third shows the screen again because the switch asked for it. What is
// remembered between loads therefore has to live outside the level scene.
TEST_F(KvLevelManagerTest, NonRepeatableHomeScreenShowsOnTheFirstLevelOfTheRunOnly) {
    KvLevelManager* level = Load(R"(, "nonRepeatableHomeScreen": true)");
    // At 2.5 s the 2 s delay is over, so a level still in Load is waiting for the tap and not for
    // the clock.
    sandbox.StepSeconds(2.5f);
    EXPECT_EQ(level->LevelState(), KvLevelState::Load) << "waits for Play";
    ASSERT_TRUE(HomeShown());
    ASSERT_TRUE(
        engine::test::Tap(sandbox, *SceneObject::Find("Canvas/Home/Play")->GetComponent<KvPlayButton>()));
    EXPECT_EQ(level->LevelState(), KvLevelState::Progress);
    EXPECT_FALSE(HomeShown()) << "the main menu closes";

    level = Load(R"(, "nonRepeatableHomeScreen": true)");
    sandbox.StepSeconds(2.5f);
    EXPECT_EQ(level->LevelState(), KvLevelState::Progress) << "later levels start directly";

    // The home-screen switch keeps it up for one load, then the flag is cleared.
    SceneObject::Find("Level")->AddComponent<KvForceHomeScreenSwitch>()->Switch(true);
    // The request sits in a static flag, so it outlives the scene whose object raised it. The flag
    // is cleared while this load runs, which limits it to one level.
    level = Load(R"(, "nonRepeatableHomeScreen": true)");
    sandbox.StepSeconds(2.5f);
    EXPECT_EQ(level->LevelState(), KvLevelState::Load);
    EXPECT_FALSE(KvLevelManager::ForceHomeScreen);
}

// The end of a level has two parts: the state and the analytics event change inside LevelComplete,
// while the points, the win and the panel follow about 2 s later.
TEST_F(KvLevelManagerTest, CompletePaysAfterTheDelayAddsAWinAndShowsThePanel) {
    KvLevelManager* level = Load(R"(, "directGameplay": true)");
    sandbox.StepSeconds(2.5f);
    // Starting from 5 shows that the reward is added and does not overwrite the total: 5 + 10 =
    // 15. The scene sets no reward, so the 10 is the manager's default. The log is made after this
    // call so that it counts the payment alone.
    KvGameManager::SetPoints(5);
    kvtest::RecordLog<KvPointsEvent> points;
    kvtest::RecordLog<KvAnalyticsEvent> analytics;
    level->LevelComplete();
    EXPECT_EQ(level->LevelState(), KvLevelState::End);
    ASSERT_EQ(analytics.records.size(), 1u);
    EXPECT_EQ(analytics.records[0].Event, KvAnalyticsEvents::LevelComplete);
    sandbox.StepSeconds(1.9f);
    EXPECT_TRUE(points.records.empty());
    sandbox.StepSeconds(0.2f);
    ASSERT_EQ(points.records.size(), 1u);
    EXPECT_EQ(points.records[0].Points, 15);
    EXPECT_EQ(KvGameManager::WinCount(), 1);
    EXPECT_TRUE(SceneObject::Find("Canvas/Complete/View"));
    // The level has already ended, so this call must change nothing. Waiting 3 s goes past the 2 s
    // delay, so a failed panel that was merely late would be caught.
    level->LevelFailed();
    sandbox.StepSeconds(3.0f);
    EXPECT_FALSE(SceneObject::Find("Canvas/Failed/View")) << "a second end is ignored";
}

// The mirror of the test above: the first end wins, whichever it is. The single analytics record
// shows that the ignored LevelComplete is not reported either, and the attempt counter reads 2
// after the one failure.
TEST_F(KvLevelManagerTest, FailedThenCompleteOnlyFails) {
    KvLevelManager* level = Load(R"(, "directGameplay": true)");
    sandbox.StepSeconds(2.5f);
    kvtest::RecordLog<KvAnalyticsEvent> analytics;
    level->LevelFailed();
    level->LevelComplete();
    sandbox.StepSeconds(2.5f);
    EXPECT_TRUE(SceneObject::Find("Canvas/Failed/View"));
    EXPECT_FALSE(SceneObject::Find("Canvas/Complete/View"));
    EXPECT_EQ(KvGameManager::WinCount(), 0);
    EXPECT_EQ(KvLevelManager::LevelAttempt(), 2);
    ASSERT_EQ(analytics.records.size(), 1u);
    EXPECT_EQ(analytics.records[0].Event, KvAnalyticsEvents::LevelFailed);
}

TEST_F(KvLevelManagerTest, NextScalesThePanelOutRaisesTheLevelFadesAndLoadsTheNextLevel) {
    KvLevelManager* level = Load(R"(, "directGameplay": true)");
    sandbox.StepSeconds(2.5f);
    level->LevelComplete();
    sandbox.StepSeconds(2.5f);
    SceneObject* view = SceneObject::Find("Canvas/Complete/View");
    ASSERT_TRUE(view);
    kvtest::RecordLog<KvFadePanelEvent> fades;
    ASSERT_TRUE(engine::test::Tap(
        sandbox, *SceneObject::Find("Canvas/Complete/View/Next")->GetComponent<KvNextButton>()));
    // The level goes from 1 to 2 during the tap, before the scene changes, so the scene that loads
    // next already finds the new number.
    EXPECT_EQ(game->GetLevelNumber(), 2);
    EXPECT_EQ(game->GetLevel(), 2);
    ASSERT_FALSE(fades.records.empty());
    EXPECT_EQ(fades.records[0].Event, KvFadePanelEvents::FadeIn);
    EXPECT_FALSE(fades.records[0].FadeImmediately);
    EXPECT_TRUE(view->activeSelf()) << "scaling out first";
    // The view stays active while it shrinks, so a scale below 1 is the sign that the animation
    // has begun. Use the pointer before the wait below, since the scene that owns the view is then
    // replaced.
    EXPECT_LT(view->transform()->localScale().x, 1.0f);
    // The fixture's gameplay scene replaces this one.
    ASSERT_TRUE(sandbox.StepUntil([] { return SceneObject::Find("Level1Root") != nullptr; }, 60));
}

TEST_F(KvLevelManagerTest, LevelLabelShowsThePrefixAndTheStoredNumber) {
    // Stored before the level loads, so the 7 can reach the label only through the saved number
    // that it reads when its scene starts.
    game->SetLevelNumber(7, false);
    Load();
    sandbox.Step(2);
    auto* label = SceneObject::Find("Canvas/LevelLabel")->GetComponent<engine::Text>();
    EXPECT_EQ(label->text(), "Level-7");
    // No step follows this call, so the label has to change inside it and not on a later frame.
    game->SetLevelNumber(8, true);
    EXPECT_EQ(label->text(), "Level-8");
}

TEST_F(KvLevelManagerTest, SelectionSwitchOpensTheWindowAfterTheLoadAndIsCleared) {
    kvtest::RecordLog<KvCharacterSelectionUIEvent> selection;
    // A temporary object is enough, because Switch leaves its effect in the static flag. The flag
    // is read once the level has loaded and then cleared, so the window opens for this level and
    // not for the one after it.
    KvForceSelectionScreenSwitch().Switch(true);
    Load(R"(, "directGameplay": true)");
    sandbox.StepSeconds(2.5f);
    ASSERT_EQ(selection.records.size(), 1u);
    EXPECT_EQ(selection.records[0].Event, KvCharacterSelectionUIEvents::Enable);
    EXPECT_FALSE(KvLevelManager::ForceOpenCharacterSelection);
}

}  // namespace
