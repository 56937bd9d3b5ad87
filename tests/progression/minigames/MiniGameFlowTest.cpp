/*
 * Drives mini games through their static event calls and checks the events and object states that
 * come out. The fixture builds a manager with two switched-off games under it. A test activates
 * one by class through MiniGamesManagerEvent, then begins play with MiniGameEvent::StartGame, and
 * that order matters because a start is meant for the active game. Probes collect the raised
 * records, so the point where a test creates its probe decides what is counted. The last test
 * needs no game and sends counter events straight to the HUD component.
 */
#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Text.h"
#include "progression/minigames/MgFoodRunGame.h"
#include "progression/minigames/MgRatHuntGame.h"
#include "progression/minigames/MgSkyRingGame.h"
#include "progression/minigames/MiniGameEvent.h"
#include "progression/minigames/MiniGamesHudEvents.h"
#include "progression/minigames/MiniGamesManager.h"
#include "progression/minigames/MiniGamesManagerEvent.h"
#include "progression/minigames/MiniGamesUpdateCounterUI.h"
#include "support/Sandbox.h"
#include "tests/world/player/RecordProbe.h"
#include "world/player/PlayerCameraLookEvent.h"
#include "world/player/PlayerMovementEvent.h"

using engine::SceneObject;
using engine::Vector3;

namespace {

// A manager with a food run and a sky ring as inactive children, and no rat hunt.
class MiniGameFlow : public ::testing::Test {
protected:
    // The manager comes first because Child hangs each game under its transform. The closing step
    // runs a frame on the complete tree before a test raises anything.
    void SetUp() override {
        manager = sandbox.Create("MiniGames");
        manager->AddComponent<MiniGamesManager>();
        food = Child<MgFoodRunGame>("FoodRun");
        ring = Child<MgSkyRingGame>("SkyRing");
        sandbox.Step();
    }

    template <class T>
    T* Child(const char* name) {
        SceneObject* obj = sandbox.Create(name, manager->transform());
        // Switched off before the component is added, so that the game does not begin life active
        // and only an activation event turns it on.
        obj->SetActive(false);
        return obj->AddComponent<T>();
    }

    engine::test::Sandbox sandbox;
    SceneObject* manager = nullptr;
    MgFoodRunGame* food = nullptr;
    MgSkyRingGame* ring = nullptr;
};

TEST_F(MiniGameFlow, ActivationSwitchesOnTheExactClassAndRecordsItsObject) {
    RecordProbe<MiniGameEvent> games;
    // With no child of this class the request must stay silent, not fall back to another game.
    MiniGamesManagerEvent::ActiveGame<MgRatHuntGame>();
    EXPECT_TRUE(games.records.empty());

    MiniGamesManagerEvent::ActiveGame<MgSkyRingGame>();
    // The food run is the first child, so its staying off shows that the class decides and not the
    // child order.
    EXPECT_FALSE(food->gameObject()->activeSelf());
    ASSERT_TRUE(ring->gameObject()->activeSelf());
    ASSERT_EQ(games.Count(MiniGameEvents::ActiveGame), 1);
    // Whoever ends the game switches off exactly this object.
    EXPECT_EQ(games.records.back().GameData.sceneObject.get(), ring->gameObject());
}

TEST_F(MiniGameFlow, StartPointTakesItsLocalPitchAndWorldHeading) {
    SceneObject* parent = sandbox.Create("Room");
    parent->transform()->SetEulerAngles({0, 90, 0});
    SceneObject* start = sandbox.Create("Start", parent->transform());
    start->transform()->SetPosition({2, 0.5f, -3});
    // The parent is turned 90 degrees about the vertical axis, so the local heading of 30 becomes
    // a world heading of 120, while the pitch stays 20.
    start->transform()->SetLocalEulerAngles({20, 30, 0});
    food->data.startPoint = start->transform();
    RecordProbe<PlayerMovementEvent> moves;
    RecordProbe<PlayerCameraLookEvent> looks;

    // No step follows, so both the move and the look must be raised within this call.
    MiniGamesManagerEvent::ActiveGame<MgFoodRunGame>();
    ASSERT_EQ(moves.Count(PlayerMovementEvents::SetNewPosition), 1);
    EXPECT_LT((moves.records.back().NewPosition - Vector3(2, 0.5f, -3)).magnitude(), 1e-4f);
    ASSERT_EQ(looks.Count(PlayerCameraLookEvents::SetNewRotation), 1);
    EXPECT_NEAR(looks.records.back().NewLocalX, 20.0f, 0.01f);
    EXPECT_NEAR(looks.records.back().NewY, 120.0f, 0.01f);
}

TEST_F(MiniGameFlow, WithoutACountdownGotItStartsAtOnceAndLocksNothing) {
    food->hasStartTimer = false;
    MiniGamesManagerEvent::ActiveGame<MgFoodRunGame>();
    // Created after the activation, which raises movement records of its own when it places the
    // player.
    RecordProbe<PlayerMovementEvent> moves;
    RecordProbe<MiniGamesUpdateCountDownUIEvent> countdowns;
    RecordProbe<MiniGamesUpdateTimerUIEvent> timers;
    MiniGameEvent::StartGame();
    EXPECT_EQ(timers.records.size(), 1u);
    EXPECT_TRUE(countdowns.records.empty());
    // Exactly one record, and it allows control: a lock followed by a release would count two.
    ASSERT_EQ(moves.Count(PlayerMovementEvents::SetControllable), 1);
    EXPECT_TRUE(moves.records.back().CanControl);
}

TEST_F(MiniGameFlow, TheCountdownLocksTheControlsForItsRealTimeDelay) {
    food->hasStartTimer = true;
    MiniGamesManagerEvent::ActiveGame<MgFoodRunGame>();
    RecordProbe<PlayerMovementEvent> moves;
    RecordProbe<MiniGamesUpdateTimerUIEvent> timers;
    MiniGameEvent::StartGame();
    ASSERT_EQ(moves.Count(PlayerMovementEvents::SetControllable), 1);
    EXPECT_FALSE(moves.records.back().CanControl);
    // 2.5 s is still inside the countdown and 3.5 s in total is past it, so the two checks enclose
    // the delay.
    sandbox.StepSeconds(2.5f);
    EXPECT_TRUE(timers.records.empty());
    sandbox.StepSeconds(1.0f);
    EXPECT_EQ(timers.records.size(), 1u);
    EXPECT_TRUE(moves.records.back().CanControl);
}

TEST_F(MiniGameFlow, SwitchingTheGameOffDropsAPendingStart) {
    food->hasStartTimer = true;
    MiniGamesManagerEvent::ActiveGame<MgFoodRunGame>();
    RecordProbe<MiniGamesUpdateTimerUIEvent> timers;
    MiniGameEvent::StartGame();
    food->gameObject()->SetActive(false);
    // Longer than the 3.5 s within which the countdown test sees its timer start, so a start that
    // survived would show up here.
    sandbox.StepSeconds(4.0f);
    EXPECT_TRUE(timers.records.empty());
}

TEST(MiniGamesCounterTest, DefaultTextsStandRightAgainstTheNumbers) {
    engine::test::Sandbox sandbox;
    SceneObject* counter = sandbox.Create("Counter");
    SceneObject* label = sandbox.Create("Text", counter->transform());
    auto* text = label->AddComponent<engine::Text>();
    auto* ui = sandbox.CreateWith<MiniGamesUpdateCounterUI>("Hud");
    ui->counter = counter;
    ui->counterText = text;
    MiniGamesUpdateCounterUIEvent::ActiveCounterUIWithTarget(5);
    EXPECT_EQ(text->text(), "prefix0/5suffix");
    // Only the count is passed; the target of 5 has to be remembered from the activation, giving
    // 3/5.
    MiniGamesUpdateCounterUIEvent::UpdateCounterUI(3);
    EXPECT_EQ(text->text(), "prefix3/5suffix");
    MiniGamesUpdateCounterUIEvent::DeActiveCounterUI();
    EXPECT_FALSE(counter->activeSelf());
    // This call carries no numbers, so the text must come back as it was before hiding.
    MiniGamesUpdateCounterUIEvent::ActivateCounterUI();
    EXPECT_TRUE(counter->activeSelf());
    EXPECT_EQ(text->text(), "prefix3/5suffix");
}

}  // namespace
