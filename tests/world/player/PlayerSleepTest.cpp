/*
 * Checks what follows when the cat falls asleep: control goes off, the eye overlay shows, and
 * after 1.5 s either another scene loads or a revive button appears. Most of the tests raise the
 * sleep event in a small JSON scene that carries the play scene's name, while the last one taps a
 * menu button in the shipped house. Probes record the control changes, and the scene names passed
 * on the way show which loads ran and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"
#include "support/ShippedPlayScene.h"
#include "tests/world/player/RecordProbe.h"
#include "world/player/PlayerCameraLookEvent.h"
#include "world/player/PlayerMovementEvent.h"
#include "world/player/PlayerSleep.h"
#include "world/player/PlayerSleepUI.h"

namespace {

// A cat's sleep with its overlay and a hidden revive button, in a scene named like the play scene so a
// reload brings the shipped house.
std::string SleepScene(const std::string& sleepFields = "") {
    // The extra fields are spliced in right after spawnPoint, inside the PlayerSleep object, so a
    // non-empty value must begin with a comma. Eye and Revive start inactive, so a test that finds
    // them active knows the sleep showed them.
    return R"({"objects": [
  {"name": "Manager", "components": [{"type": "GameManager"}]},
  {"name": "Cat", "children": [{"name": "Head"}],
   "components": [{"type": "PlayerSleep", "spawnPoint": {"ref": "Cat/Head", "component": "Transform"})" +
           sleepFields + R"(}]},
  {"name": "Canvas", "transform": {"type": "RectTransform"},
   "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "uiScaleMode": "ConstantPixelSize"},
                  {"type": "PlayerSleepUI", "eye": {"ref": "Canvas/Eye"}, "reviveButton": {"ref": "Canvas/Revive"}}],
   "children": [
     {"name": "Eye", "active": false, "transform": {"type": "RectTransform"}},
     {"name": "Revive", "active": false, "transform": {"type": "RectTransform", "sizeDelta": [200, 100]},
      "components": [{"type": "Image"}, {"type": "Button"}, {"type": "ReviveButton"}]}]}
]})";
}

class PlayerSleepTest : public engine::test::ShippedPlayScene {
protected:
    void SetUp() override { engine::Screen::SetResolution(1000, 1000); }
    void Open(const std::string& fields = "") { sandbox.LoadSceneJson(SleepScene(fields), "Level 1"); }
    static PlayerSleep* Sleep() { return Find("Cat")->GetComponent<PlayerSleep>(); }
    // The small scene and the house are both called "Level 1", so the scene name cannot tell them
    // apart. Only the house has a Menus object.
    static bool InTheHouse() { return engine::SceneObject::Find("Menus") != nullptr; }

    RecordProbe<PlayerMovementEvent> movement;
    RecordProbe<PlayerCameraLookEvent> look;
};

TEST_F(PlayerSleepTest, OnlyTheFirstKnockOutCountsAndItsLoadRunsInRealTime) {
    Open();
    // The first argument asks for the hit effect, the second for the revive button in place of the
    // load, and the third names the scene to load.
    PlayerSleepEvent::Sleep(false, false, "DressUp", true);
    EXPECT_TRUE(Find("Canvas/Eye")->activeSelf());
    EXPECT_EQ(movement.Count(PlayerMovementEvents::SetControllable), 1);
    EXPECT_FALSE(movement.records.back().CanControl);
    EXPECT_EQ(look.Count(PlayerCameraLookEvents::SetControllable), 1);
    EXPECT_FALSE(look.records.back().CanControl);

    engine::Time::SetTimeScale(0.0f);  // paused right after falling asleep
    sandbox.StepSeconds(0.5f);
    // This call names another scene, so the list checked at the end also proves that the first
    // target was kept.
    PlayerSleepEvent::Sleep(false, false, "MainMenu", true);
    EXPECT_EQ(movement.Count(PlayerMovementEvents::SetControllable), 1) << "the second is ignored";
    // 0.5 s and 0.85 s make 1.35 s since the first sleep, still short of the 1.5 s wait.
    sandbox.StepSeconds(0.85f);
    EXPECT_EQ(ActiveScene(), "Level 1") << "not before 1.5 s";
    engine::Time::SetTimeScale(1.0f);

    std::vector<std::string> passed;
    ASSERT_TRUE(ReachScene("DressUp", &passed));
    EXPECT_EQ(passed, (std::vector<std::string>{"Level 1", "Loading", "DressUp"}));
}

TEST_F(PlayerSleepTest, PuttingTheCatAwayWhileAsleepCancelsTheLoad) {
    Open();
    PlayerSleepEvent::Sleep(false, false, "DressUp", true);
    Sleep()->SetEnabled(false);
    // Twice the usual wait, so a load that was merely late would still be caught.
    sandbox.StepSeconds(3);
    EXPECT_EQ(ActiveScene(), "Level 1");
}

TEST_F(PlayerSleepTest, ARevivingSleepOffersTheButtonWhosePressReloadsOnce) {
    Open();
    PlayerSleepEvent::Sleep(false, true, "DressUp", true);
    // Just past the 1.5 s at which a sleep without revive would start its load.
    sandbox.StepSeconds(1.6f);
    EXPECT_TRUE(Find("Canvas/Revive")->activeSelf());
    EXPECT_EQ(ActiveScene(), "Level 1") << "the button instead of the load";
    ASSERT_FALSE(InTheHouse());

    engine::Button* revive = Find("Canvas/Revive")->GetComponent<engine::Button>();
    revive->onClick.Invoke();
    EXPECT_FALSE(revive->interactable()) << "one press per showing";
    std::vector<std::string> passed;
    // Adds a name only when it differs from the last one noted, so many frames in one scene make
    // one entry, while a return to "Level 1" after "Loading" still counts as a new one.
    auto note = [&] {
        if (passed.empty() || passed.back() != ActiveScene()) passed.push_back(ActiveScene());
    };
    // The comma operator notes the scene first and then tests for the house, so the frame that
    // ends the wait is recorded too.
    ASSERT_TRUE(sandbox.StepUntil([&] { return note(), InTheHouse(); }));
    // Keeps watching for 180 more frames: a second reload would add another "Loading" to the list.
    for (int frame = 0; frame < 180; ++frame) sandbox.Step(), note();
    EXPECT_EQ(passed, (std::vector<std::string>{"Level 1", "Loading", "Level 1"})) << "one reload";
}

TEST_F(PlayerSleepTest, TheHitEffectPlaysOnlyWhenAskedForAndSet) {
    struct Case {
        const char* name;
        bool ask;
        bool set;
        int effects;
    };
    for (const Case& c : {Case{"asked and set", true, true, 1}, Case{"asked, none set", true, false, 0},
                          Case{"set, not asked", false, true, 0}}) {
        SCOPED_TRACE(c.name);
        // Each case loads the scene anew, so neither an effect nor the slept state carries over
        // from the case before.
        Open(c.set ? R"(, "getHitEffect": {"asset": "templates/props/PopEffect"})" : "");
        PlayerSleepEvent::Sleep(c.ask, false, "DressUp", true);
        // Head is the spawn point and has no children in the scene text, so its child count equals
        // the number of effects spawned.
        EXPECT_EQ(Find("Cat/Head")->transform()->childCount(), c.effects);
        EXPECT_TRUE(Sleep()->HasSlept()) << "the cat sleeps all the same";
    }
}

// The shipped house: the dress-up button puts the cat to sleep, then the dress-up scene loads.
class ShippedDressUpButtonTest : public engine::test::ShippedPlayScene {};

TEST_F(ShippedDressUpButtonTest, TheButtonSendsTheCatToSleepThenToDressUp) {
    RecordProbe<PlayerMovementEvent> movement;
    ASSERT_TRUE(Tap("Menus/DressUp"));
    EXPECT_TRUE(Find("Menus/Sleep/Eye")->activeInHierarchy()) << "the sleep overlay";
    ASSERT_EQ(movement.Count(PlayerMovementEvents::SetControllable), 1);
    EXPECT_FALSE(movement.records.back().CanControl) << "the cat stops under input";

    // Still inside the 1.5 s wait, so the house is loaded and its pause button can be tried.
    sandbox.StepSeconds(1.3f);
    EXPECT_EQ(ActiveScene(), "Level 1");
    // Either outcome will do: the tap does not land, or it lands and the panel stays closed. The
    // panel is looked up only after a tap that landed.
    EXPECT_FALSE(Tap("Menus/Pause") && Find("Menus/PausePanel/Content")->activeSelf())
        << "the overlay keeps the pause away while asleep";
    std::vector<std::string> passed;
    ASSERT_TRUE(ReachScene("DressUp", &passed));
    EXPECT_EQ(passed, (std::vector<std::string>{"Level 1", "Loading", "DressUp"}));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
