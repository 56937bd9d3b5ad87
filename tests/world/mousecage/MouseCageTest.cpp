// The mouse-cage game on the shipped "Level 1": made available, the start button opens
// the cage, the mice run out and the cat catches them by touching them; the last catch closes the
// cage and pays 15 fish once, a time-out closes it with nothing paid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/Objects.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "services/economy/PlayerPrefManager.h"
#include "support/CatControl.h"
#include "support/FirstPlay.h"
#include "support/Sandbox.h"
#include "tests/world/player/RecordProbe.h"
#include "world/mousecage/MouseBarrier.h"
#include "world/mousecage/MouseCage.h"
#include "world/mousecage/MouseChaseInteractable.h"
#include "world/mousecage/MouseChaseRat.h"
#include "world/mousecage/MouseChaseRatDetector.h"
#include "world/mousecage/MouseChaseRats.h"
#include "world/mousecage/MouseChaseRatsEvent.h"
#include "world/mousecage/MouseTimer.h"
#include "world/rareitems/MouseCageEvent.h"
#include "world/rareitems/RareItem.h"

using engine::SceneObject;
using engine::Vector3;

namespace {

// Loads the real level for each test and keeps plain pointers into its scene, which stay good only
// while the sandbox holds that scene. A test first calls Activate, then PressStart, then moves the
// cat with Catch or PutCat.
class ShippedMouseCage : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before the run starts, so the level opens without the tutorial.
        engine::test::SkipFirstPlayTutorial();
        sandbox.StartRun("Level 1");
        sandbox.Step(3);
        cat = SceneObject::Find("Cat");
        ASSERT_NE(cat, nullptr);
        view = SceneObject::Find("Cat/Camera")->transform();
        SceneObject* root = SceneObject::Find("MouseCage");
        ASSERT_NE(root, nullptr);
        cage = root->GetComponent<MouseCage>();
        ASSERT_NE(cage, nullptr);
        ASSERT_NE(cage->timer(), nullptr);
        ASSERT_NE(cage->barrier(), nullptr);
        ASSERT_NE(cage->rats(), nullptr);
        // The argument includes inactive objects, which is needed because the button stays
        // inactive until the game is made available.
        button = root->GetComponentInChildren<MouseChaseInteractable>(true);
        ASSERT_NE(button, nullptr);
        door = cage->barrier()->transform();
        closedDoor = door->localEulerAngles();
        // A known balance; the tests read it again later and compare against that reading.
        PlayerPrefManager::SetCurrencyFish(100);
    }

    void PutCat(Vector3 at) { engine::test::PutCat(sandbox, *cat, at, 2); }

    // Reads a label under the timer's Panel. A missing child or Text component gives "?", so the
    // comparison fails with a readable value instead of a crash.
    std::string Text(const char* child) const {
        engine::Transform* t = cage->timer()->transform()->Find(std::string("Panel/") + child);
        auto* label = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
        return label ? label->text() : "?";
    }

    // Rented as a watched video would: the display steps aside and the cage's game is made available.
    void Activate() {
        sandbox.StepSeconds(0.6f);
        // The level may hold several such items, so only the one that stands for this cage's
        // button is unlocked.
        for (MouseChaseRareItem* rare : engine::FindObjectsOfType<MouseChaseRareItem>())
            if (rare->RealItem() == button) rare->UnlockItem();
        sandbox.Step(2);
    }

    // The cat walks up to the start button and presses it with its Interact button.
    void PressStart() {
        // An ASSERT in a helper leaves only the helper. The calling test goes on and fails at its
        // own checks.
        ASSERT_TRUE(button->gameObject()->activeInHierarchy());
        ASSERT_TRUE(button->isPressable());
        const Vector3 at = button->transform()->position();
        // The cat stands 0.75 from the button along z, and the camera is then aimed a little above
        // the button's origin, so that the Interact press finds it.
        PutCat({at.x, 0.6f, at.z + 0.75f});
        engine::test::LookAt(sandbox, *view, at + Vector3{0.0f, 0.36f, 0.0f});
        engine::test::TapButton(sandbox, "Interact");
        ASSERT_TRUE(sandbox.StepUntil([&] { return cage->isOpen(); }, 30)) << "the start button opened the cage";
    }

    // Moves the cat onto the mouse until it is caught.
    bool Catch(MouseChaseRat& rat) {
        // The condition also does the moving: at each check the cat is set half a unit above the
        // mouse again, because the mouse keeps running. A mouse that is no longer running returns
        // true at once; after 120 tries the result is false.
        return sandbox.StepUntil(
            [&] {
                cat->transform()->SetPosition(rat.transform()->position() + Vector3{0.0f, 0.5f, 0.0f});
                // Without this, speed left from falling or from the last contact would carry the
                // cat off the mouse.
                cat->GetComponent<engine::RigidBody>()->SetVelocity({});
                return !rat.isRunning();
            },
            120);
    }

    // Swung down about its hinge, it lies flat in front of the cage.
    bool DoorOpen() const { return std::abs(door->forward().y) > 0.7f; }
    bool DoorClosed() const {
        // Compares the door's facing with the cage's. A difference of 0.05 between unit vectors is
        // an angle of about 3 degrees.
        const Vector3 d = door->forward() - cage->transform()->forward();
        return d.magnitude() < 0.05f;
    }
    // Checks the full reset of each mouse: stopped, back at its start, marker hidden and
    // navigation off. It needs the cage to have been closed and the reset to have run.
    void ExpectMiceHome() const {
        for (const auto& rat : cage->rats()->rats()) {
            EXPECT_FALSE(rat->isRunning()) << rat->gameObject()->name();
            EXPECT_LT(Vector3::Distance(rat->transform()->position(), rat->startPos()), 0.01f)
                << rat->gameObject()->name();
            EXPECT_FALSE(rat->hudElement->activeSelf()) << rat->gameObject()->name();
            auto* agent = rat->GetComponent<engine::NavMeshAgent>();
            // A missing agent passes as well as a disabled one.
            EXPECT_FALSE(agent && agent->enabled()) << rat->gameObject()->name();
        }
    }

    engine::test::Sandbox sandbox;
    SceneObject* cat = nullptr;
    engine::Transform* view = nullptr;
    MouseCage* cage = nullptr;
    MouseChaseInteractable* button = nullptr;
    engine::Transform* door = nullptr;
    Vector3 closedDoor;
};

TEST_F(ShippedMouseCage, WaitsOnTheKitchenFloorUntilItIsMadeAvailable) {
    const Vector3 at = cage->transform()->position();
    EXPECT_LT(Vector3::Distance(at, {2.5f, 0.0f, -5.5f}), 0.3f);
    EXPECT_FALSE(cage->timer()->gameObject()->activeSelf()) << "the texts wait for the rental";
    EXPECT_FALSE(button->gameObject()->activeSelf());
    // The target comes from the level's data, so only a lower bound is checked.
    EXPECT_GE(cage->rats()->target(), 3);
    EXPECT_FALSE(cage->isOpen());

    Activate();
    EXPECT_TRUE(cage->timer()->gameObject()->activeInHierarchy());
    EXPECT_EQ(Text("Instruction"), "Press to start");
    EXPECT_EQ(Text("TimerText"), "00:00");
    EXPECT_TRUE(button->gameObject()->activeInHierarchy());
    EXPECT_TRUE(button->isPressable());

    // Takes back what Activate did, so texts and button are hidden again.
    MouseCageEvent::DeActivate();
    sandbox.Step();
    EXPECT_FALSE(cage->timer()->gameObject()->activeSelf());
    EXPECT_FALSE(button->gameObject()->activeSelf());
}

TEST_F(ShippedMouseCage, EveryMouseCaughtClosesTheCageAndPaysFifteenFishOnce) {
    Activate();
    // The probes start after the rental, so their counts cover the game alone.
    RecordProbe<MouseCageEvent> cageRecords;
    RecordProbe<KvSoundManagerEvent> sounds;
    PressStart();
    EXPECT_FALSE(button->isPressable()) << "pressed once per game";
    // Gives the door time to swing, yet stays within the first second, in which the mice cannot be
    // caught.
    sandbox.StepSeconds(0.6f);
    EXPECT_TRUE(DoorOpen()) << "the door swung open";
    EXPECT_EQ(Text("Instruction"), "Catch all mice!");
    // rfind with position 0 tests for a prefix: any time from 00:50 to 00:59 passes, so the exact
    // step does not matter.
    EXPECT_EQ(Text("TimerText").rfind("00:5", 0), 0u) << Text("TimerText");
    for (const auto& rat : cage->rats()->rats()) {
        EXPECT_TRUE(rat->isRunning()) << rat->gameObject()->name();
        EXPECT_TRUE(rat->hudElement->activeSelf()) << "its marker is shown";
        EXPECT_TRUE(rat->detector()->isActive());
        EXPECT_FALSE(rat->detector()->isDetecting()) << "not in its first second out";
    }
    // Brings the time since the start to about 2.1 s, well past the first second, so the detectors
    // can now catch.
    sandbox.StepSeconds(1.5f);
    // Out of the cage and about the kitchen.
    float furthest = 0.0f;
    for (const auto& rat : cage->rats()->rats())
        furthest = std::max(furthest, Vector3::Distance(rat->transform()->position(), rat->startPos()));
    EXPECT_GT(furthest, 0.5f) << "the mice run about";

    // Read just before the first catch, as the base for both the checks in the loop and the final
    // sum.
    const int fish = PlayerPrefManager::CurrencyFish();
    const auto& mice = cage->rats()->rats();
    for (size_t i = 0; i < mice.size(); ++i) {
        ASSERT_TRUE(Catch(*mice[i])) << mice[i]->gameObject()->name();
        // The last catch closes the cage, after which the count may have been reset and the fish
        // are paid, so these checks apply only while the game runs.
        if (cage->isOpen()) {
            // At least and not exactly, because the cat may touch another mouse on its way to this
            // one. Catch then returns at once for a mouse already caught.
            EXPECT_GE(cage->rats()->caught(), static_cast<int>(i) + 1);
            EXPECT_EQ(PlayerPrefManager::CurrencyFish(), fish) << "not before the last";
        }
    }
    sandbox.Step();
    EXPECT_EQ(PlayerPrefManager::CurrencyFish(), fish + 15);
    EXPECT_EQ(cageRecords.Count(MouseCageEvents::AllRatsCaught), 1);
    EXPECT_EQ(cageRecords.Count(MouseCageEvents::CloseCage), 1);
    EXPECT_FALSE(cage->isOpen());
    int squeaks = 0;
    // The probe holds every sound of the game, so the squeaks are picked out by clip name.
    for (const KvSoundManagerEvent& e : sounds.records)
        if (e.Event == KvSoundManagerEvents::PlayOneShot && e.Clip && e.Clip->name() == "cage_mouse_squeak") ++squeaks;
    EXPECT_EQ(squeaks, static_cast<int>(mice.size())) << "each catch squeaks";
    engine::Transform* effect = nullptr;
    for (engine::ParticleSystem* p : engine::FindObjectsOfType<engine::ParticleSystem>())
        if (p->gameObject()->name().find("MouseCollect") != std::string::npos) effect = p->transform();
    EXPECT_NE(effect, nullptr) << "the collect effect played";

    // Time for the door to swing shut before its angle is checked.
    sandbox.StepSeconds(0.5f);
    EXPECT_TRUE(DoorClosed());
    ExpectMiceHome();
    EXPECT_EQ(Text("Instruction"), "Press to start");
    EXPECT_EQ(Text("TimerText"), "00:00");
    EXPECT_TRUE(button->isPressable()) << "ready for another game";

    // Mended: the countdown the last catch stopped never ends the game again, and a late record of a
    // catch or of every mouse caught pays nothing more.
    sandbox.StepSeconds(61.0f);
    // Sent by hand after the game has ended. The balance must stay at one payment of 15 and the
    // number of closings at one.
    MouseChaseRatsEvent::RatDetected(mice[0].get());
    MouseCageEvent::AllRatsCaught();
    sandbox.Step();
    EXPECT_EQ(PlayerPrefManager::CurrencyFish(), fish + 15);
    EXPECT_EQ(cageRecords.Count(MouseCageEvents::CloseCage), 1);
}

TEST_F(ShippedMouseCage, ATouchInTheFirstSecondIsNoCatch) {
    Activate();
    PressStart();
    // Long enough for the mouse to be out and running, short of the second after which detection
    // starts. The two ASSERTs below confirm that moment, since otherwise the touch would prove
    // nothing.
    sandbox.StepSeconds(0.55f);
    MouseChaseRat& rat = *cage->rats()->rats()[0];
    ASSERT_TRUE(rat.isRunning());
    ASSERT_FALSE(rat.detector()->isDetecting());
    PutCat(rat.transform()->position() + Vector3{0.0f, 0.5f, 0.0f});
    EXPECT_TRUE(rat.isRunning()) << "not caught yet";
    EXPECT_EQ(cage->rats()->caught(), 0);
    // Takes the cat away while detection switches on, so the catch that follows comes from a new
    // touch.
    PutCat({0.5f, 0.6f, -2.0f});
    sandbox.StepSeconds(1.0f);
    EXPECT_TRUE(Catch(rat));
    EXPECT_EQ(cage->rats()->caught(), 1);
}

TEST_F(ShippedMouseCage, TheTimeOutClosesTheCageWithNoReward) {
    Activate();
    RecordProbe<MouseCageEvent> cageRecords;
    PressStart();
    // Parks the cat away from the mice, so that none is caught by chance during the wait.
    PutCat({0.5f, 0.6f, -2.0f});
    sandbox.StepSeconds(3.0f);
    const int fish = PlayerPrefManager::CurrencyFish();
    // One mouse caught, the others never: the countdown ends the game.
    ASSERT_TRUE(Catch(*cage->rats()->rats()[0]));
    PutCat({0.5f, 0.6f, -2.0f});
    // With the 3 s before, the game is now at least 53 s old and must still be open. The wait
    // below allows 600 more steps, about ten seconds, for the time-out.
    sandbox.StepSeconds(50.0f);
    EXPECT_TRUE(cage->isOpen());
    EXPECT_EQ(cageRecords.Count(MouseCageEvents::CloseCage), 0);
    EXPECT_TRUE(sandbox.StepUntil([&] { return !cage->isOpen(); }, 60 * 10)) << "timed out";
    EXPECT_EQ(cageRecords.Count(MouseCageEvents::CloseCage), 1);
    // The reward goes with this record, so a time-out must close the cage without sending it.
    EXPECT_EQ(cageRecords.Count(MouseCageEvents::AllRatsCaught), 0);
    sandbox.StepSeconds(0.5f);
    EXPECT_EQ(PlayerPrefManager::CurrencyFish(), fish) << "no reward";
    EXPECT_TRUE(DoorClosed());
    ExpectMiceHome();
    EXPECT_EQ(Text("Instruction"), "Press to start");
    EXPECT_EQ(Text("TimerText"), "00:00");
    // One mouse had been caught, so the 0 shows that closing resets the count for the next game.
    EXPECT_EQ(cage->rats()->caught(), 0);

    // A catch after the time-out pays nothing either.
    MouseChaseRatsEvent::RatDetected(cage->rats()->rats()[1].get());
    MouseCageEvent::AllRatsCaught();
    sandbox.Step();
    EXPECT_EQ(PlayerPrefManager::CurrencyFish(), fish);

    // The start button works again.
    PressStart();
    // Activate was not called a second time: closing the cage leaves the game available, and
    // pressing the button is enough to start again.
    sandbox.StepSeconds(0.6f);
    EXPECT_TRUE(DoorOpen());
    EXPECT_EQ(Text("Instruction"), "Catch all mice!");
}

}  // namespace
