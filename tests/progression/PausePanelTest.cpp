/*
 * Checks that the pause panel stops game time while it is open and gives it back on every way out
 * tried here: closing, resuming, going home, pressing escape or losing the scene. One fixture
 * opens the dress-up rig's play scene, where the time events and the appear sound can be counted;
 * the other runs the shipped house, where a moving character, the cursor and the screen layout are
 * watched. Tests tap a button by its path, then compare the panel's state with the global time
 * scale, which both the panel and the rest of the game share.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/time/KvGlobalTimeManagerEvent.h"
#include "engine/input/Cursor.h"
#include "engine/math/Rect.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "framework/ui/KvUIButtonEvent.h"
#include "progression/PausePanel.h"
#include "support/ShippedPlayScene.h"
#include "tests/progression/DressupRig.h"
#include "tests/world/player/RecordProbe.h"
#include "world/player/PlayerSleepEvent.h"

namespace {

using dressup_test::DressupRig;

// The play scene of the dress-up fixture holds the pause button, the panel and the time manager.
class PausePanelTest : public DressupRig {
protected:
    void SetUp() override {
        DressupRig::SetUp();
        // Written before the scene opens, so its components find the value already stored when
        // they start.
        engine::Prefs::SetInt("DressFirstTime", 1);
        Open("Play");
    }
    static bool PanelShown() { return Find("Canvas/PausePanel/Content")->activeSelf(); }
    // Raises the button event directly instead of going through a pointer tap, so a button can be
    // pressed again after the panel has hidden it.
    static void Press(const std::string& path) {
        KvUIButtonEvent::Triggered(Find(path)->GetComponent<KvUIButton>());
    }
    int AppearSounds() const { return sounds.OneShots(KvClipsContainer::PanelAppear()); }
};

TEST_F(PausePanelTest, OpeningStopsTimeAndClosingRestoresIt) {
    ASSERT_EQ(engine::Time::timeScale(), 1.0f);
    // Without a real clip the sound counts below would prove nothing.
    ASSERT_NE(KvClipsContainer::PanelAppear(), nullptr);

    ASSERT_TRUE(Tap("Canvas/Pause"));
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(AppearSounds(), 1);

    // Game time stands still while it is open.
    const float before = engine::Time::time();
    // The sandbox keeps stepping, but at a time scale of 0 each step adds nothing to game time, so
    // an exact comparison of the floats holds.
    sandbox.StepSeconds(1);
    EXPECT_EQ(engine::Time::time(), before);

    ASSERT_TRUE(Tap("Canvas/PausePanel/Content/Close"));
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    sandbox.StepSeconds(1);
    EXPECT_GT(engine::Time::time(), before);
}

TEST_F(PausePanelTest, OpeningOrClosingTwiceIsHarmless) {
    // The probe has to exist before the first tap, or the stop event would be missing from its
    // count.
    RecordProbe<KvGlobalTimeManagerEvent> time;
    ASSERT_TRUE(Tap("Canvas/Pause"));
    // In this scene the open panel leaves the pause button reachable, so a second tap gets through
    // and plays the sound again without stopping time twice.
    ASSERT_TRUE(Tap("Canvas/Pause"));
    EXPECT_EQ(AppearSounds(), 2) << "only the sound repeats";
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);

    Press("Canvas/PausePanel/Content/Close");
    Press("Canvas/PausePanel/Content/Close");
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(AppearSounds(), 2);
    // One stop held and let go: a second close must not release a stop another panel holds.
    EXPECT_EQ(time.Count(GlobalTimeEvents::StopTime), 1);
    EXPECT_EQ(time.Count(GlobalTimeEvents::DoRealTime), 1);
}

TEST_F(PausePanelTest, HomeRestoresTimeThenGoesToTheMenuThroughTheLoadingScreen) {
    ASSERT_TRUE(Tap("Canvas/Pause"));
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);
    ASSERT_TRUE(Tap("Canvas/PausePanel/Content/Home"));
    // Read straight after the tap, with no step in between, so the panel itself must have restored
    // time rather than the later scene load.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "before the menu loads";
    std::vector<std::string> passed;
    ASSERT_TRUE(ReachScene("MainMenu", &passed));
    EXPECT_EQ(passed.front(), "Loading");
}

// The pause panel as shipped in the house.
class ShippedPauseTest : public engine::test::ShippedPlayScene {
protected:
    // Looks at the whole parent chain, so a content object left active under an inactive parent
    // does not count as shown.
    static bool PanelShown() { return Find("Menus/PausePanel/Content")->activeInHierarchy(); }
    static engine::Vector3 GrannyAt() { return Find("Granny")->transform()->position(); }
};

TEST_F(ShippedPauseTest, PauseStopsGameTimeAndResumeRestartsIt) {
    const engine::Vector3 start = GrannyAt();
    sandbox.StepSeconds(2);
    // Proves the character really moves beforehand; otherwise the stillness check during the pause
    // would pass for one that never walked.
    ASSERT_GT((GrannyAt() - start).magnitude(), 0.1f) << "the granny is under way";
    ASSERT_FALSE(PanelShown());
    ASSERT_TRUE(Tap("Menus/Pause"));
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);

    const float time = engine::Time::time();
    const engine::Vector3 granny = GrannyAt();
    sandbox.StepSeconds(2);
    EXPECT_EQ(engine::Time::time(), time) << "counted game time stands still";
    EXPECT_EQ(GrannyAt(), granny) << "the house stands still";

    ASSERT_TRUE(Tap("Menus/PausePanel/Content/Box/Resume"));
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    sandbox.StepSeconds(1);
    // The reference time was read during the pause, so the difference holds just the second after
    // resuming. The tolerance allows for whole steps not adding up to exactly one second.
    EXPECT_NEAR(engine::Time::time() - time, 1.0f, 0.1f);
}

TEST_F(ShippedPauseTest, ThePanelCoversTheHudWhileOpen) {
    ASSERT_TRUE(Tap("Menus/Pause"));
    // A tap on the dress-up button lands on the panel's backdrop instead.
    RecordProbe<PlayerSleepEvent> sleep;
    // Tap succeeds whichever object receives it, so the empty probe is what shows that the
    // dress-up button was not the one hit.
    ASSERT_TRUE(Tap("Menus/DressUp"));
    EXPECT_TRUE(sleep.records.empty());
    EXPECT_TRUE(PanelShown());
}

TEST_F(ShippedPauseTest, HomeRestoresTimeAndLeavesTheHouseForTheMenu) {
    ASSERT_TRUE(Tap("Menus/Pause"));
    ASSERT_TRUE(Tap("Menus/PausePanel/Content/Box/Home"));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "before the menu loads";
    std::vector<std::string> passed;
    ASSERT_TRUE(ReachScene("MainMenu", &passed));
    EXPECT_EQ(passed, (std::vector<std::string>{"Loading", "MainMenu"})) << "through the loading screen";
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(ShippedPauseTest, LeavingTheSceneWhilePausedDoesNotFreezeTheNextOne) {
    ASSERT_TRUE(Tap("Menus/Pause"));
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);
    // Loads the menu without touching a panel button, so nothing closes the panel first. The stop
    // it holds must be let go as its scene goes away, because the time scale outlives the scene.
    sandbox.engine().scenes().LoadNow("MainMenu");
    sandbox.Step();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// On the desktop the look holds the mouse; the key reaches the panel and the open panel frees the mouse.
TEST_F(ShippedPauseTest, TheEscapeKeyOpensAndClosesThePauseAndTheOpenPanelFreesTheCursor) {
    ASSERT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::Locked) << "the look holds it";
    PressKey("escape");
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::None);

    // The same key closes the panel, and the cursor must return to the lock the look had before,
    // not stay free.
    PressKey("escape");
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::Locked);
}

// The corner buttons stay clear of the view centre and of each other.
TEST_F(ShippedPauseTest, PauseFishDressUpAndArcadeSitInTheTopRightCorner) {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // The middle third of the screen in both directions: on a 1200 by 900 screen, x from 400 to
    // 800 and y from 300 to 600.
    const engine::Rect centre{w / 3, h / 3, w / 3, h / 3};
    const float stickY = Find("Hud/Stick")->GetComponent<engine::Image>()->screenRect().center().y;
    std::vector<engine::Rect> placed;
    for (const char* path : {"Menus/Pause", "Menus/FishCounter", "Menus/DressUp", "MiniGamesHud/Open"}) {
        SCOPED_TRACE(path);
        const engine::Rect r = Find(path)->GetComponent<engine::Image>()->screenRect();
        EXPECT_GE(r.xMin(), w / 2);
        EXPECT_LE(r.xMax(), w);
        EXPECT_GE(r.yMin(), 0.0f);
        EXPECT_LE(r.yMax(), h);
        // The product is negative exactly when the two centres lie on opposite sides of
        // mid-height, whichever way y runs. With a height of 900, a button at 800 and a stick at
        // 150 give 350 times -300.
        EXPECT_LT((r.center().y - h / 2) * (stickY - h / 2), 0.0f) << "on the edge away from the stick";
        EXPECT_FALSE(r.Overlaps(centre));
        // Comparing with the buttons placed so far tests each pair once, and keeps a button from
        // being compared with itself.
        for (const engine::Rect& other : placed) EXPECT_FALSE(r.Overlaps(other));
        placed.push_back(r);
    }
}

}  // namespace
