/*
 * Plays through the ends of a level and the buttons around it: winning, losing, drawing,
 * restarting, going home, skipping and opening the leaderboard. One JSON scene holds the managers,
 * panels and buttons; the fixture loads it and waits until play is in progress. Tests then tap a
 * button or call the level manager, step past the delays and check panels, recorded events and
 * stored numbers. Restart and Home leave the JSON scene for the fixture's own scenes, recognised
 * by their root objects.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "framework/ads/KvAdsEvent.h"
#include "framework/analytics/KvAnalyticsEvent.h"
#include "framework/flow/KvFadePanelEvent.h"
#include "framework/flow/KvGameManager.h"
#include "framework/flow/KvLevelManager.h"
#include "framework/kits/KvLeaderBoard.h"
#include "framework/kits/KvUserData.h"
#include "framework/ui/KvLeaderboardButton.h"
#include "framework/ui/KvMarkerButtons.h"
#include "support/Sandbox.h"
#include "support/UiDriver.h"
#include "tests/framework/RecordLog.h"

using engine::SceneObject;

namespace {

// Restart and Home load their scenes from this directory by name, so it has to contain Level 1 and
// MainMenu.
std::string FlowFixture() {
    return std::string(HC_SOURCE_DIR) + "/tests/fixtures/framework_flow";
}

// A level with a leaderboard: the game manager (kept across loads), the level manager starting play
// at once, its UI managers, the complete, failed and draw panels, the leaderboard panel and a row of
// the level buttons: Restart, Home, Skip, and the leaderboard's open and close.
constexpr const char* kLevel = R"({"objects": [
  {"name": "Game", "components": [{"type": "KvGameManager", "HasLeaderboard": true, "GameplaySceneName": "Level 1",
                                   "MenuSceneName": "MainMenu", "maxLevels": 20}]},
  {"name": "Level", "components": [{"type": "KvLevelManager", "directGameplay": true,
                                   "goToHomeSettings": {"HomeSceneName": "MainMenu"}},
     {"type": "KvGameplayUIManager", "levelCompletePanel": {"ref": "Canvas/Complete", "component": "KvLevelCompletePanel"},
      "levelFailedPanel": {"ref": "Canvas/Failed", "component": "KvLevelFailedPanel"},
      "levelDrawPanel": {"ref": "Canvas/Draw", "component": "KvLevelFailedPanel"}},
     {"type": "KvUIManager", "leaderBoard": {"ref": "Canvas/Board", "component": "KvLeaderBoard"}}]},
  {"name": "Canvas", "transform": {"type": "RectTransform"},
   "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "uiScaleMode": "ConstantPixelSize"}],
   "children": [
     {"name": "Complete", "transform": {"type": "RectTransform"},
      "components": [{"type": "KvLevelCompletePanel", "panelObject": {"ref": "Canvas/Complete/View"}}],
      "children": [{"name": "View", "active": false, "transform": {"type": "RectTransform"}}]},
     {"name": "Failed", "transform": {"type": "RectTransform"},
      "components": [{"type": "KvLevelFailedPanel", "panelObject": {"ref": "Canvas/Failed/View"}}],
      "children": [{"name": "View", "active": false, "transform": {"type": "RectTransform"}}]},
     {"name": "Draw", "transform": {"type": "RectTransform"},
      "components": [{"type": "KvLevelFailedPanel", "panelObject": {"ref": "Canvas/Draw/View"}}],
      "children": [{"name": "View", "active": false, "transform": {"type": "RectTransform"}}]},
     {"name": "Board", "transform": {"type": "RectTransform"},
      "components": [{"type": "KvLeaderBoard", "panelObject": {"ref": "Canvas/Board/View"}}],
      "children": [{"name": "View", "active": false, "transform": {"type": "RectTransform"}}]},
     {"name": "Restart", "transform": {"type": "RectTransform", "sizeDelta": [80, 40], "anchoredPosition": [-300, -250]},
      "components": [{"type": "Image"}, {"type": "Button"}, {"type": "KvRestartButton"}]},
     {"name": "Home", "transform": {"type": "RectTransform", "sizeDelta": [80, 40], "anchoredPosition": [-200, -250]},
      "components": [{"type": "Image"}, {"type": "Button"}, {"type": "KvHomeButton"}]},
     {"name": "Skip", "transform": {"type": "RectTransform", "sizeDelta": [80, 40], "anchoredPosition": [-100, -250]},
      "components": [{"type": "Image"}, {"type": "Button"}, {"type": "KvSkipLevelButton"}]},
     {"name": "OpenBoard", "transform": {"type": "RectTransform", "sizeDelta": [80, 40], "anchoredPosition": [0, -250]},
      "components": [{"type": "Image"}, {"type": "Button"}, {"type": "KvLeaderboardButton", "ActivationType": 1}]},
     {"name": "CloseBoard", "transform": {"type": "RectTransform", "sizeDelta": [80, 40], "anchoredPosition": [100, -250]},
      "components": [{"type": "Image"}, {"type": "Button"}, {"type": "KvLeaderboardButton", "ActivationType": 2}]}
   ]}
]})";

// Global because the listener is a plain function and cannot carry state. The test sets it to zero
// before it subscribes.
int draws = 0;
void CountDraw() {
    ++draws;
}

class KvLevelButtonsTest : public ::testing::Test {
protected:
    // ForceHomeScreen is static and could still be set by an earlier test, so it is cleared before
    // the level loads. The 2.5 s let the level reach Progress, the state from which the tests end
    // or leave it.
    void SetUp() override {
        engine::Screen::SetResolution(800, 600);
        KvLevelManager::ForceHomeScreen = false;
        sandbox.LoadSceneJson(kLevel, "Level 1");
        level = KvLevelManager::Instance();
        sandbox.StepSeconds(2.5f);
        ASSERT_EQ(level->LevelState(), KvLevelState::Progress);
    }
    // Returns the result so that the test can assert on it in its own body, where a failure stops
    // the test.
    bool Tap(const std::string& path) {
        return engine::test::Tap(sandbox, *SceneObject::Find(path)->GetComponent<engine::Button>());
    }
    // Being found is enough here because Find passes over inactive objects: the View objects exist
    // from the start but count as hidden until their panel activates them.
    bool Shown(const std::string& path) { return SceneObject::Find(path) != nullptr; }

    engine::test::Sandbox sandbox{{.assetsDir = FlowFixture()}};
    KvLevelManager* level = nullptr;
};

// Mended: the complete routine never uploaded the win count when the game has a leaderboard.
TEST_F(KvLevelButtonsTest, AWonLevelUploadsTheWinCountToTheLeaderboard) {
    // A guest name is set up first, so the composed entry has a player to belong to.
    KvUserData::AssignGuestUser();
    // Winning adds one to the stored 4, so the uploaded score is 5.
    KvGameManager::SetWinCount(4);
    level->LevelComplete();
    EXPECT_FALSE(KvLeaderBoard::LastComposedEntry()) << "not before the delay";
    sandbox.StepSeconds(2.1f);
    ASSERT_TRUE(KvLeaderBoard::LastComposedEntry());
    EXPECT_EQ(KvLeaderBoard::LastComposedEntry()->score, 5);
    // With a start position of 0, `rfind` can match only at the beginning, which makes this a test
    // for the prefix.
    EXPECT_EQ(KvLeaderBoard::LastComposedEntry()->name.rfind("Guest", 0), 0u);
}

// The guest is assigned as in the winning test and the wait is longer, so the missing entry is due
// to the lost level and not to a missing user or a pending delay.
TEST_F(KvLevelButtonsTest, AFailedLevelUploadsNothing) {
    KvUserData::AssignGuestUser();
    level->LevelFailed();
    sandbox.StepSeconds(2.5f);
    EXPECT_FALSE(KvLeaderBoard::LastComposedEntry());
}

// A draw ends the level and uses up an attempt, but it adds no win, raises no analytics event and
// leaves the failed panel hidden.
TEST_F(KvLevelButtonsTest, DrawShowsTheDrawPanelAfterTheFailedDelayAndCountsAnAttempt) {
    kvtest::RecordLog<KvAnalyticsEvent> analytics;
    draws = 0;
    // The event is static and would keep the function beyond this test, so it is removed again at
    // the end.
    KvLevelManager::onLevelDraw.AddListener(&CountDraw);
    level->LevelDraw();
    EXPECT_EQ(level->LevelState(), KvLevelState::End);
    EXPECT_EQ(1, draws);
    // The two waits enclose the delay: hidden after 1.9 s, shown after 2.1 s.
    sandbox.StepSeconds(1.9f);
    EXPECT_FALSE(Shown("Canvas/Draw/View"));
    sandbox.StepSeconds(0.2f);
    EXPECT_TRUE(Shown("Canvas/Draw/View"));
    EXPECT_FALSE(Shown("Canvas/Failed/View"));
    EXPECT_EQ(KvLevelManager::LevelAttempt(), 2);
    EXPECT_EQ(KvGameManager::WinCount(), 0);
    EXPECT_TRUE(analytics.records.empty()) << "a draw has no analytics record";
    // Completing a level that has already ended must do nothing, and the wait gives a wrongly
    // started complete routine time to show its panel.
    level->LevelComplete();
    sandbox.StepSeconds(2.5f);
    EXPECT_FALSE(Shown("Canvas/Complete/View")) << "the level has ended";
    KvLevelManager::onLevelDraw.RemoveListener(&CountDraw);
}

TEST_F(KvLevelButtonsTest, RestartFadesAndReloadsTheLevel) {
    kvtest::RecordLog<KvFadePanelEvent> fades;
    ASSERT_TRUE(Tap("Canvas/Restart"));
    ASSERT_FALSE(fades.records.empty());
    EXPECT_EQ(fades.records[0].Event, KvFadePanelEvents::FadeIn);
    EXPECT_FALSE(KvLevelManager::ForceHomeScreen);
    // Level1Root does not occur in the JSON scene, though that was loaded under the same name.
    // Finding it shows that the level really was loaded again, this time from the fixture
    // directory.
    ASSERT_TRUE(sandbox.StepUntil([] { return SceneObject::Find("Level1Root") != nullptr; }, 600));
    EXPECT_EQ(KvGameManager::Instance()->GetLevelNumber(), 1) << "the same level";
}

TEST_F(KvLevelButtonsTest, HomeFadesAndLoadsTheHomeSceneOfTemplateBasedLevels) {
    kvtest::RecordLog<KvFadePanelEvent> fades;
    // Home behaves differently for numbered levels, so the test first makes sure which kind it is
    // running with.
    ASSERT_TRUE(KvGameManager::Instance()->TemplateBasedLevels());
    ASSERT_TRUE(Tap("Canvas/Home"));
    ASSERT_FALSE(fades.records.empty());
    EXPECT_EQ(fades.records[0].Event, KvFadePanelEvents::FadeIn);
    // The home screen is a scene of its own here, so the next level does not have to be told to
    // show it.
    EXPECT_FALSE(KvLevelManager::ForceHomeScreen);
    ASSERT_TRUE(sandbox.StepUntil([] { return SceneObject::Find("MainMenuRoot") != nullptr; }, 600));
}

// With numbered levels Home reloads the level and raises ForceHomeScreen. The test builds its own
// sandbox because the shared SetUp would load the unchanged scene.
TEST(KvLevelHomeButtonTest, HomeOfNumberedLevelsReloadsWithTheHomeScreenForced) {
    engine::test::Sandbox sandbox{{.assetsDir = FlowFixture()}};
    engine::Screen::SetResolution(800, 600);
    KvLevelManager::ForceHomeScreen = false;
    std::string json = kLevel;
    const std::string key = R"("HasLeaderboard": true,)";
    // Adds the setting by replacing a piece of kLevel. The piece must match the text there to the
    // letter; otherwise `find` returns npos and `replace` throws std::out_of_range.
    json.replace(json.find(key), key.size(), R"("HasLeaderboard": true, "TemplateBasedLevels": false,)");
    sandbox.LoadSceneJson(json, "Level 1");
    sandbox.StepSeconds(2.5f);
    ASSERT_TRUE(engine::test::Tap(sandbox, *SceneObject::Find("Canvas/Home")->GetComponent<engine::Button>()));
    EXPECT_TRUE(KvLevelManager::ForceHomeScreen);
    ASSERT_TRUE(sandbox.StepUntil([] { return SceneObject::Find("Level1Root") != nullptr; }, 600));
    // Lowers the static flag again so that a later test does not start on the home screen.
    KvLevelManager::ForceHomeScreen = false;
}

TEST_F(KvLevelButtonsTest, SkipAsksForARewardedVideoAndMovesOnOnlyWhenItRewards) {
    kvtest::RecordLog<KvAdsEvent> ads;
    kvtest::RecordLog<KvAnalyticsEvent> analytics;
    ASSERT_TRUE(Tap("Canvas/Skip"));
    ASSERT_EQ(ads.records.size(), 1u);
    EXPECT_EQ(ads.records[0].Event, KvAdEvents::ShowRewarded);
    EXPECT_FALSE(ads.records[0].OnFail) << "a success callback only";
    EXPECT_EQ(KvGameManager::Instance()->GetLevelNumber(), 1) << "nothing before the reward";
    ASSERT_TRUE(ads.records[0].OnSuccess);
    // Stands in for the ad provider granting the reward, which is the moment the level is skipped.
    ads.records[0].OnSuccess();
    ASSERT_EQ(analytics.records.size(), 1u);
    EXPECT_EQ(analytics.records[0].Event, KvAnalyticsEvents::LevelComplete);
    // The analytics record carries 1, the level that was skipped, while the stored number has
    // already moved on to 2.
    EXPECT_EQ(analytics.records[0].LevelNumber, 1);
    EXPECT_EQ(KvGameManager::Instance()->GetLevelNumber(), 2);
}

// The two buttons share one component type and differ in ActivationType: 1 opens the board and 2
// closes it. The panel reacts within the tap, so no step comes before the checks.
TEST_F(KvLevelButtonsTest, LeaderboardButtonsOpenAndCloseTheBoard) {
    ASSERT_TRUE(Tap("Canvas/OpenBoard"));
    EXPECT_TRUE(Shown("Canvas/Board/View"));
    ASSERT_TRUE(Tap("Canvas/CloseBoard"));
    EXPECT_FALSE(Shown("Canvas/Board/View"));
}

}  // namespace
