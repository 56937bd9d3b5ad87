/*
 * Plays the arcade of the shipped level through its own interface, with taps, cat positions and
 * stepped time in place of a player. A round goes from the Open button through selection,
 * how-to-play and countdown to the game, and ends on a panel where the player claims, gives up or
 * watches a video for more time. The tests follow that route and check what each stage leaves
 * behind in panels, currency, stored statistics, cursor and time scale. Objects are found by path,
 * so renaming one in the scene breaks the tests that name it. Panels need settling before their
 * buttons are tapped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/time/KvGlobalTimeManagerEvent.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneManagerImpl.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/SdkModule.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/KvUIButtonEvent.h"
#include "progression/minigames/MgRings.h"
#include "progression/minigames/MgWanderGame.h"
#include "progression/minigames/MgWanderSet.h"
#include "progression/minigames/MgWanderer.h"
#include "progression/minigames/MiniGameStatsSo.h"
#include "progression/minigames/MiniGamesEndPanel.h"
#include "services/ads/Ads.h"
#include "services/economy/PlayerPrefManager.h"
#include "support/Sandbox.h"
#include "support/UiDriver.h"
#include "tests/world/player/RecordProbe.h"

using engine::SceneObject;
using engine::Vector3;

namespace {

// Root object of every HUD path below; the rest of each path is resolved under it.
constexpr const char* kHud = "MiniGamesHud";

// The shipped "Level 1" with its arcade, entered as a player starts it.
class ShippedMiniGames : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetResolution(1920, 1080);
        sandbox.StartRun("Level 1");
        sandbox.Step(3);
        cat = SceneObject::Find("Cat");
        // The cat is dereferenced by PutCat without a check, so a level without it has to stop the
        // test here.
        ASSERT_NE(cat, nullptr);
    }

    // Looks up the first path segment globally and the rest below that object, which also reaches
    // children that are switched off. "MiniGamesHud/Counter/Text" becomes "MiniGamesHud" and
    // "Counter/Text". A path that leads nowhere fails the test and returns null.
    static SceneObject* Find(const std::string& path) {
        const size_t slash = path.find('/');
        SceneObject* found = SceneObject::Find(path.substr(0, slash));
        if (found && slash != std::string::npos) {
            engine::Transform* child = found->transform()->Find(path.substr(slash + 1));
            found = child ? child->gameObject() : nullptr;
        }
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    // Asks for activity in the hierarchy, so an object that is on inside a closed panel counts as
    // hidden. False is also the answer for a missing object, but Find has then already failed the
    // test.
    static bool Shown(const std::string& path) {
        SceneObject* obj = Find(path);
        return obj && obj->activeInHierarchy();
    }
    static std::string TextOf(const std::string& path) {
        SceneObject* obj = Find(path);
        auto* label = obj ? obj->GetComponent<engine::Text>() : nullptr;
        // An absent label reads as empty text, so a comparison with the expected words fails
        // without a crash.
        return label ? label->text() : "";
    }
    // Returns false when the object or its button is missing or the tap does not go through, which
    // is why callers assert on the result.
    bool Tap(const std::string& path) {
        SceneObject* obj = Find(path);
        auto* button = obj ? obj->GetComponent<engine::Button>() : nullptr;
        return button && engine::test::Tap(sandbox, *button);
    }
    // Ends the showing video with its reward, whichever network shows it.
    void FinishVideo() {
        // Both are told to complete because the test does not know which of them is showing.
        engine::SdkModule::Get().Mediation().CompleteShowing();
        engine::SdkModule::Get().Network().CompleteShowing();
        // A few frames for the reward to travel from the ad to the game before anything is
        // checked.
        sandbox.Step(5);
    }
    // Waits out a panel's show animation, so its buttons are armed.
    void Settle() { sandbox.Step(30); }

    // Selection, the chosen game, how-to-play and Got It, then the 3-2-1.
    void StartGame(const std::string& game) {
        ASSERT_TRUE(Tap(std::string(kHud) + "/Open"));
        Settle();
        ASSERT_TRUE(Shown(std::string(kHud) + "/SelectPanel/Content"));
        ASSERT_TRUE(Tap(std::string(kHud) + "/SelectPanel/Content/Box/" + game + "/Play"));
        Settle();
        // The selection has to be closed by the time the instructions are up, or two panels would
        // compete for the next tap.
        ASSERT_FALSE(Shown(std::string(kHud) + "/SelectPanel/Content"));
        ASSERT_TRUE(Shown("MiniGames/" + game));
        ASSERT_TRUE(Shown(std::string(kHud) + "/HowToPlay/Content"));
        ASSERT_TRUE(Tap(std::string(kHud) + "/HowToPlay/Content/Box/GotIt"));
        // Slightly longer than the three-second countdown, so the helper returns with the clock
        // already running.
        sandbox.StepSeconds(3.2f);
    }

    void PutCat(Vector3 at) {
        cat->transform()->SetPosition(at);
        // Without this the cat would keep the speed it had gathered before the move and drift away
        // from the spot.
        cat->GetComponent<engine::RigidBody>()->SetVelocity({});
    }

    // Moves the cat onto every target of a wandering game until each is caught.
    void CatchAll(const std::string& game) {
        for (engine::Transform* child :
             Find("MiniGames/" + game)->GetComponentInChildren<MgWanderSet>()->transform()->children()) {
            SceneObject* target = child->gameObject();
            // Targets already caught are switched off, so a partly played game can be finished
            // too.
            if (!target->activeSelf()) continue;
            ASSERT_TRUE(sandbox.StepUntil(
                [&] {
                    // The position is read anew on each try because the target wanders; a spot
                    // taken once would soon be empty.
                    PutCat(target->transform()->position() + Vector3(0, 0.5f, 0));
                    return !target->activeSelf();
                },
                120))
                << target->name();
        }
    }

    // The asset name follows from the game's name: "FoodRun" gives "minigames/FoodRunStats".
    static MiniGameStatsSo* Stats(const std::string& game) {
        return engine::Resources::Load<MiniGameStatsSo>("minigames/" + game + "Stats");
    }

    engine::test::Sandbox sandbox;
    SceneObject* cat = nullptr;
};

TEST_F(ShippedMiniGames, FoodRunCaughtInFullPaysTheRewardOnceAndCountsOnTheCard) {
    // Looks at the card before the first game, then closes the selection again, since StartGame
    // begins by opening it itself.
    ASSERT_TRUE(Tap(std::string(kHud) + "/Open"));
    Settle();
    EXPECT_TRUE(Shown(std::string(kHud) + "/SelectPanel/Content/Box/FoodRun/Stats/NoAttempts"));
    EXPECT_FALSE(Shown(std::string(kHud) + "/SelectPanel/Content/Box/FoodRun/Stats/After"));
    ASSERT_TRUE(Tap(std::string(kHud) + "/SelectPanel/Content/Box/Close"));
    Settle();

    // Read before the game starts, as the reference for where the cat is put. The later tolerance
    // of 0.6 leaves room for movement during the countdown.
    const Vector3 start = Find("MiniGames/FoodRun/Start")->transform()->position();
    StartGame("FoodRun");
    EXPECT_LT((cat->transform()->position() - start).magnitude(), 0.6f);
    EXPECT_TRUE(Shown(std::string(kHud) + "/Timer"));
    EXPECT_EQ(TextOf(std::string(kHud) + "/Counter/Text"), "0/5");
    // The look holds the desktop mouse again once the panels are gone.
    EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::Locked);
    // The 3-2-1 is over and the clock runs.
    sandbox.StepSeconds(1.0f);
    EXPECT_NE(TextOf(std::string(kHud) + "/Timer/Text"), "01:00");

    // The reward is checked against this balance, so the test does not depend on how much fish a
    // new run starts with.
    const int fish = PlayerPrefManager::CurrencyFish();
    CatchAll("FoodRun");
    EXPECT_EQ(TextOf(std::string(kHud) + "/Counter/Text"), "5/5");
    Settle();
    ASSERT_TRUE(Shown(std::string(kHud) + "/EndPanel/Content/Box/Win"));
    EXPECT_FALSE(Shown(std::string(kHud) + "/EndPanel/Content/Box/Lose"));
    EXPECT_EQ(TextOf(std::string(kHud) + "/EndPanel/Content/Box/Win/Reward/Amount"), "+120");
    // Game time stands still under the end panel, yet its animation has finished, so the panel
    // cannot depend on scaled time.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::None);

    // Kept because the button is pressed once more after its panel has closed.
    SceneObject* claim = Find(std::string(kHud) + "/EndPanel/Content/Box/Win/Claim");
    ASSERT_TRUE(Tap(std::string(kHud) + "/EndPanel/Content/Box/Win/Claim"));
    // The button locks with the first press, before the panel has finished closing.
    EXPECT_FALSE(claim->GetComponent<engine::Button>()->interactable());
    Settle();
    EXPECT_EQ(PlayerPrefManager::CurrencyFish(), fish + 120);
    EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::Locked);
    // A late second press (the record raised again) pays nothing more.
    KvUIButtonEvent::Triggered(claim->GetComponent<MiniGamesEndClaimButton>());
    EXPECT_EQ(PlayerPrefManager::CurrencyFish(), fish + 120);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Shown("MiniGames/FoodRun"));
    EXPECT_FALSE(Shown(std::string(kHud) + "/EndPanel/Content"));
    EXPECT_EQ(Stats("FoodRun")->Attempts(), 1);
    // Catching everything took less than the full minute, so a real time has replaced the marker
    // for none.
    EXPECT_LT(Stats("FoodRun")->BestClearTime(), 60.0f);

    ASSERT_TRUE(Tap(std::string(kHud) + "/Open"));
    Settle();
    EXPECT_TRUE(Shown(std::string(kHud) + "/SelectPanel/Content/Box/FoodRun/Stats/After"));
    EXPECT_EQ(TextOf(std::string(kHud) + "/SelectPanel/Content/Box/FoodRun/Stats/After/Attempts"), "1");

    // Played again, every food is back at its start pose.
    ASSERT_TRUE(Tap(std::string(kHud) + "/SelectPanel/Content/Box/FoodRun/Play"));
    Settle();
    // The foods were switched off when caught. Choosing the game must bring them back already, as
    // how-to-play has not been confirmed at this point.
    for (engine::Transform* food : Find("MiniGames/FoodRun/Foods")->transform()->children()) {
        EXPECT_TRUE(food->gameObject()->activeSelf()) << food->gameObject()->name();
    }
}

TEST_F(ShippedMiniGames, RatHuntLostAndGivenUpCountsAnAttemptAndRearmsTheMachine) {
    StartGame("RatHunt");
    auto* machine = Find("ArcadeMachine")->GetComponent<engine::Collider>();
    // Touching the machine opens the selection, so its collider is off while a game runs.
    EXPECT_FALSE(machine->enabled());
    // Outlasts the game's timer without a full catch, which makes this a loss.
    sandbox.StepSeconds(61.0f);
    ASSERT_TRUE(Shown(std::string(kHud) + "/EndPanel/Content"));
    Settle();
    EXPECT_TRUE(Shown(std::string(kHud) + "/EndPanel/Content/Box/Lose"));
    EXPECT_FALSE(Shown(std::string(kHud) + "/Counter"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);

    ASSERT_TRUE(Tap(std::string(kHud) + "/EndPanel/Content/Box/Lose/Lose"));
    Settle();
    EXPECT_FALSE(Shown("MiniGames/RatHunt"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // Giving up must switch the collider on again, otherwise the machine could not open another
    // selection.
    EXPECT_TRUE(machine->enabled());
    EXPECT_EQ(Stats("RatHunt")->Attempts(), 1);
    // A lost game adds an attempt but no time, so the best time keeps its marker for none.
    EXPECT_FLOAT_EQ(Stats("RatHunt")->BestClearTime(), MiniGameStatsSo::kNoBestTime);
}

TEST_F(ShippedMiniGames, GetTimeResumesTheSameGameWithItsCatchesKept) {
    StartGame("RatHunt");
    auto* set = Find("MiniGames/RatHunt")->GetComponent<MgWanderGame>()->Set();
    SceneObject* rat = Find("MiniGames/RatHunt/Rats/Rat0");
    ASSERT_TRUE(sandbox.StepUntil(
        [&] {
            PutCat(rat->transform()->position() + Vector3(0, 0.5f, 0));
            // Stops at the first catch, so that the resumed game has both a caught rat and free
            // ones to keep.
            return set->DetectCount() == 1;
        },
        120));
    // Out of reach of the rats while the time runs out.
    PutCat(Find("MiniGames/FoodRun/Start")->transform()->position());
    sandbox.StepSeconds(61.0f);
    // Read after the timer has ended and used for every later comparison, so a further catch on
    // the way would not upset the test.
    const int caught = set->DetectCount();
    ASSERT_TRUE(Shown(std::string(kHud) + "/EndPanel/Content"));
    Settle();

    ASSERT_TRUE(Ads::ins);
    ASSERT_TRUE(Tap(std::string(kHud) + "/EndPanel/Content/Box/Lose/GetTime"));
    // Gives the request time to bring the video up before the next line asks for it.
    sandbox.StepSeconds(1.0f);
    ASSERT_TRUE(engine::SdkModule::Get().ShowingFullScreenAd());
    FinishVideo();
    Settle();
    EXPECT_FALSE(Shown(std::string(kHud) + "/EndPanel/Content"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(Shown("MiniGames/RatHunt"));
    EXPECT_FALSE(rat->activeSelf());
    EXPECT_EQ(set->DetectCount(), caught);
    // No second game can be started over the resumed one.
    EXPECT_FALSE(Find(std::string(kHud) + "/Open")->GetComponent<engine::Button>()->interactable());
    EXPECT_TRUE(Shown(std::string(kHud) + "/Counter"));
    EXPECT_EQ(TextOf(std::string(kHud) + "/Counter/Text"), std::to_string(caught) + "/5");
    sandbox.StepSeconds(2.0f);
    const std::string left = TextOf(std::string(kHud) + "/Timer/Text");
    // The clock has lost the 2 s above and the frames stepped while the panel closed, so two
    // neighbouring readings are accepted.
    EXPECT_TRUE(left == "00:27" || left == "00:28") << left;
    int running = 0;
    for (engine::Transform* r : Find("MiniGames/RatHunt/Rats")->transform()->children()) {
        running += r->gameObject()->GetComponent<MgRat>()->IsRunning() ? 1 : 0;
    }
    // The rats still free must be moving again: with one caught, four of the five.
    EXPECT_EQ(running, 5 - caught);
}

TEST_F(ShippedMiniGames, SkyRingsLightUpInOrderAndTheLastOneWins) {
    StartGame("SkyRing");
    auto* rings = Find("MiniGames/SkyRing")->GetComponentInChildren<MgRings>();
    ASSERT_EQ(rings->DetectTarget(), 5);
    EXPECT_TRUE(Shown("MiniGames/SkyRing/Rings/Ring0"));
    // Just the first ring is lit at the start; each next one appears when the one before it has
    // been passed.
    EXPECT_FALSE(Shown("MiniGames/SkyRing/Rings/Ring1"));
    for (int i = 0; i < 5; ++i) {
        SceneObject* ring = Find("MiniGames/SkyRing/Rings/Ring" + std::to_string(i));
        ASSERT_TRUE(sandbox.StepUntil(
            [&] {
                // Repeated on every try, because the cat would otherwise fall out of the ring
                // between steps.
                PutCat(ring->transform()->position());
                return !ring->activeSelf();
            },
            60))
            << i;
        EXPECT_EQ(TextOf(std::string(kHud) + "/Counter/Text"), std::to_string(i + 1) + "/5");
        // The last ring has no successor, and looking for a sixth would fail in Find.
        if (i < 4) {
            EXPECT_TRUE(Shown("MiniGames/SkyRing/Rings/Ring" + std::to_string(i + 1)));
        }
    }
    Settle();
    EXPECT_TRUE(Shown(std::string(kHud) + "/EndPanel/Content/Box/Win"));
}

// The end panel holds one stop of the shared switch and lets go of that one only, so a panel that
// stopped time as well keeps it stopped.
TEST_F(ShippedMiniGames, TheEndPanelHoldsAndReleasesExactlyOneTimeStop) {
    // Started before the game, so the single stop expected below also rules out stops by the
    // selection and how-to-play panels.
    RecordProbe<KvGlobalTimeManagerEvent> requests;
    StartGame("SkyRing");
    // Long enough for the sky ring's timer to run out with no ring passed.
    sandbox.StepSeconds(46.0f);
    ASSERT_TRUE(Shown(std::string(kHud) + "/EndPanel/Content"));
    Settle();
    EXPECT_EQ(requests.Count(GlobalTimeEvents::StopTime), 1);
    EXPECT_EQ(requests.Count(GlobalTimeEvents::DoRealTime), 0);
    ASSERT_TRUE(Tap(std::string(kHud) + "/EndPanel/Content/Box/Lose/Lose"));
    Settle();
    EXPECT_EQ(requests.Count(GlobalTimeEvents::StopTime), 1);
    // The one release must match the one stop. A second release could free a stop held by another
    // panel.
    EXPECT_EQ(requests.Count(GlobalTimeEvents::DoRealTime), 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(ShippedMiniGames, WalkingIntoTheArcadeMachineOpensTheSelection) {
    // Places the cat right beside the machine, and the following steps let physics report the
    // touch. No button is tapped here.
    PutCat(Find("ArcadeMachine")->transform()->position() + Vector3(-0.75f, 0.6f, 0));
    sandbox.Step(10);
    EXPECT_TRUE(Shown(std::string(kHud) + "/SelectPanel/Content"));
}

TEST_F(ShippedMiniGames, ExtraTimeEarnedAfterTheSceneIsGoneTouchesNothing) {
    StartGame("SkyRing");
    sandbox.StepSeconds(46.0f);
    Settle();
    ASSERT_TRUE(Tap(std::string(kHud) + "/EndPanel/Content/Box/Lose/GetTime"));
    sandbox.StepSeconds(1.0f);
    // The level is loaded again while the video is still showing, so the reward arrives after the
    // game that asked for it is gone.
    sandbox.engine().scenes().LoadNow("Level 1");
    sandbox.Step(3);
    FinishVideo();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // This finds the sky ring of the newly loaded level, which the late reward must not switch on.
    EXPECT_FALSE(Shown("MiniGames/SkyRing"));
}

}  // namespace
