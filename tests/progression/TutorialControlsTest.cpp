// The controls walkthrough of the first play: start point, milestones on the player's records, and
// the view turns it asks of the cat's look.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "progression/tasks/TaskCompleteButtons.h"
#include "progression/tasks/TaskFirstShow.h"
#include "progression/tutorial/PlayerControlsTutorial.h"
#include "progression/tutorial/TaskComplete2XValueTutorialButton.h"
#include "support/Sandbox.h"
#include "tests/world/player/RecordProbe.h"
#include "world/player/PlayerCameraLook.h"
#include "world/player/PlayerCameraLookEvent.h"
#include "world/player/PlayerInteractionsEvent.h"
#include "world/player/PlayerMovementEvent.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

// Builds the walkthrough's surroundings from bare objects and gives each of its callback lists a
// counter, so a test reads how often a milestone was reached. SetUp does not create the
// walkthrough itself. Tests call MakeTutorial when ready, which lets them store preferences first.
class TutorialControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        cat = sandbox.Create("Cat");
        camera = sandbox.Create("Camera", cat->transform());
        camera->transform()->SetLocalPosition({0, 0.4f, 0});
        camera->AddComponent<PlayerCameraLook>();
        spawn = sandbox.Create("Spawn");
        spawn->transform()->SetPosition({3, 0, 4});
        // A heading other than 0 lets a test tell the start heading from an untouched cat.
        spawn->transform()->SetRotation(engine::Quaternion::Euler(0, 30, 0));
        target = sandbox.Create("Target");
        oldTarget = sandbox.Create("OldTarget");
    }

    // Built inactive so the fields are in place before the component is created, as content has them.
    PlayerControlsTutorial* MakeTutorial() {
        SceneObject* obj = sandbox.Create("Controls");
        obj->SetActive(false);
        tutorial = obj->AddComponent<PlayerControlsTutorial>();
        tutorial->player = cat->transform();
        tutorial->playerCamera = camera->transform();
        tutorial->spawnPoint = spawn->transform();
        tutorial->lookAtTarget = target->transform();
        tutorial->oldLookAtTarget = oldTarget->transform();
        Count(tutorial->onTutorialStart, started);
        Count(tutorial->onMovementOrRotation, inputs);
        Count(tutorial->onLookAtComplete, lookedAt);
        Count(tutorial->onPick, picks);
        Count(tutorial->onThrow, throws);
        Count(tutorial->onAfterThrow, afterThrows);
        Count(tutorial->on2XValueButtonClick, rewards);
        Count(tutorial->onTutorialEnd, ends);
        // Activation comes last, after the references and the listeners, so that even a callback
        // fired early would be counted.
        obj->SetActive(true);
        return tutorial;
    }
    // The listener holds a reference to the counter, so the counter must live as long as the list
    // can fire. The fixture's own members do.
    static void Count(engine::CallbackList<>& list, int& counter) {
        list.AddListener([&counter] { ++counter; });
    }

    // Whole turns are lost in this reading. After a turn to 750 degrees it gives 30 again.
    float BodyYaw() const { return cat->transform()->eulerAngles().y; }
    // The eye's position once the look has settled; the targets are placed from it.
    Vector3 Eye() const { return camera->transform()->position(); }

    // Gives the first turn the probe recorded, as a pointer into the probe's records, so it must
    // not outlive the probe. It is null when no turn was asked for, which is why callers assert
    // the count first.
    static const PlayerCameraLookEvent* Turn(const RecordProbe<PlayerCameraLookEvent>& look) {
        for (const auto& r : look.records)
            if (r.Event == PlayerCameraLookEvents::SetNewRotation) return &r;
        return nullptr;
    }

    // Presses a button component of type B on a fresh object. The Button is added before B because
    // B's own button pointer is used at once, with no step in between.
    template <class B>
    void Press() {
        SceneObject* obj = sandbox.Create("Button");
        obj->AddComponent<engine::Button>();
        auto* button = obj->AddComponent<B>();
        button->button->onClick.Invoke();
    }

    engine::test::Sandbox sandbox;
    SceneObject* cat = nullptr;
    SceneObject* camera = nullptr;
    SceneObject* spawn = nullptr;
    SceneObject* target = nullptr;
    SceneObject* oldTarget = nullptr;
    PlayerControlsTutorial* tutorial = nullptr;
    int started = 0, inputs = 0, lookedAt = 0, picks = 0, throws = 0, afterThrows = 0, rewards = 0, ends = 0;
};

TEST_F(TutorialControlsTest, PutsTheCatAtItsStartPointAndStartsHalfASecondLaterInRealTime) {
    MakeTutorial();
    sandbox.Step();
    EXPECT_EQ(cat->transform()->position(), Vector3(3, 0, 4));
    EXPECT_TRUE(cat->activeSelf());
    engine::Time::SetTimeScale(0.0f);  // a stopped game does not hold the start back
    // 0.4 s is short of the half second and the further 0.2 s passes it, all with the time scale
    // at zero.
    sandbox.StepSeconds(0.4f);
    EXPECT_EQ(started, 0);
    sandbox.StepSeconds(0.2f);
    EXPECT_EQ(started, 1);
    engine::Time::SetTimeScale(1.0f);
    sandbox.StepSeconds(1.0f);
    // The extra second gives the look time to act on the cat. Had it kept a heading of its own,
    // the yaw would have drifted away from 30.
    EXPECT_NEAR(BodyYaw(), 30.0f, 0.5f) << "the look keeps the start heading";
    EXPECT_EQ(inputs, 0);
}

// One first input and the number of times onMovementOrRotation should have run right after it.
struct InputCase {
    const char* name;
    bool look;  // a look record rather than a movement record
    float horizontal, vertical;
    int expected;
};

class TutorialFirstInput : public TutorialControlsTest, public ::testing::WithParamInterface<InputCase> {};

// Each case sends one record and checks the counter without a step, so the walkthrough has to
// react within the event itself.
TEST_P(TutorialFirstInput, StartsTheTurnOnlyFromATenthOfFullInput) {
    const InputCase& c = GetParam();
    MakeTutorial();
    sandbox.Step();
    if (c.look)
        PlayerCameraLookEvent::UpdateRotation(c.horizontal, c.vertical);
    else
        PlayerMovementEvent::UpdateMovement(c.horizontal, c.vertical, true);
    EXPECT_EQ(inputs, c.expected);
    // Later input starts the walkthrough once at most.
    PlayerMovementEvent::UpdateMovement(1.0f, 1.0f, true);
    PlayerCameraLookEvent::UpdateRotation(1.0f, 0.0f);
    // A case that expected 0 reaches 1 through this full input, and a case that already had 1 must
    // stay there.
    EXPECT_EQ(inputs, 1);
}

INSTANTIATE_TEST_SUITE_P(Tutorial, TutorialFirstInput,
                         ::testing::Values(InputCase{"MoveBelow", false, 0.09f, 0.0f, 0},
                                           InputCase{"MoveAt", false, 0.0f, 0.1f, 1},
                                           InputCase{"MoveDiagonal", false, 0.06f, 0.08f, 1},
                                           InputCase{"LookBelow", true, -0.05f, 0.05f, 0},
                                           InputCase{"LookAt", true, -0.1f, 0.0f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialControlsTest, TheFirstInputTurnsTheViewToTheTargetThenRunsItsCallback) {
    MakeTutorial();
    // The start and the look must have settled before Eye is read, since the target is placed
    // relative to it.
    sandbox.StepSeconds(1.0f);
    // Due east of the eye and a little below it.
    target->transform()->SetPosition(Eye() + Vector3(4, -1, 0));
    RecordProbe<PlayerCameraLookEvent> look;
    PlayerMovementEvent::UpdateMovement(0.0f, 1.0f, true);
    ASSERT_EQ(look.Count(PlayerCameraLookEvents::SetNewRotation), 1);
    const PlayerCameraLookEvent& turn = *Turn(look);
    // The offset (4, -1, 0) lies along +X, which is yaw 90. The drop of 1 over a distance of 4
    // gives a pitch of about 14 degrees, with positive meaning down.
    EXPECT_NEAR(turn.NewY, 90.0f, 0.5f);
    EXPECT_NEAR(turn.NewLocalX, std::atan2(1.0f, 4.0f) * 57.29578f, 0.5f) << "pitched down at the target";
    // The callback waits for the turn: nothing after 0.9 s, and exactly one call by 1.1 s.
    sandbox.StepSeconds(0.9f);
    EXPECT_EQ(lookedAt, 0);
    sandbox.StepSeconds(0.2f);
    EXPECT_EQ(lookedAt, 1);
    EXPECT_NEAR(BodyYaw(), 90.0f, 1.0f) << "the cat's look really turned";
}

// The look never wraps its yaw: after the cat spun around twice, a turn to a heading must take the
// short way from where it stands, not unwind both turns.
TEST_F(TutorialControlsTest, ATurnTakesTheShortWayHoweverOftenTheCatSpun) {
    MakeTutorial();
    sandbox.Step();
    // 30 + 720 is 750, two full spins that end at the start heading. The 3 s let the look get
    // there.
    PlayerCameraLookEvent::SetNewRotation(0.0f, 30.0f + 720.0f);
    sandbox.StepSeconds(3.0f);
    ASSERT_NEAR(BodyYaw(), 30.0f, 1.0f);
    target->transform()->SetPosition(Eye() + Vector3(5, 0, 0));
    RecordProbe<PlayerCameraLookEvent> look;
    PlayerCameraLookEvent::UpdateRotation(0.5f, 0.0f);
    ASSERT_EQ(look.Count(PlayerCameraLookEvents::SetNewRotation), 1);
    // Seen from 750, the nearest yaw that faces 90 is 810, a turn of 60 degrees. Asking for plain
    // 90 would send the cat 660 degrees back.
    EXPECT_NEAR(Turn(look)->NewY, 90.0f + 720.0f, 1.0f);
    sandbox.StepSeconds(0.3f);
    EXPECT_NEAR(BodyYaw(), 90.0f, 5.0f) << "a 60 degree turn is done in a third of a second";
}

TEST_F(TutorialControlsTest, PickThrowAndAfterThrowFollowThePlayersProps) {
    MakeTutorial();
    sandbox.Step();
    PlayerInteractionsEvent::PickStart(nullptr);
    PlayerInteractionsEvent::Pick();
    PlayerInteractionsEvent::Drop();
    // Starting, making and ending a pick-up counts as one pick, not three.
    EXPECT_EQ(picks, 1);
    // onThrow belongs to the start of the throw, whereas the delay before onAfterThrow runs from
    // the throw itself.
    PlayerInteractionsEvent::ThrowStart();
    EXPECT_EQ(throws, 1);
    PlayerInteractionsEvent::Throw();
    sandbox.StepSeconds(1.5f);
    PlayerInteractionsEvent::Throw();  // a second throw within the delay starts it over
    sandbox.StepSeconds(1.0f);
    // 2.5 s after the first throw but only 1.0 s after the second. The callback follows by 2.1 s
    // after the second, and a timer left over from the first throw would have made the count 2.
    EXPECT_EQ(afterThrows, 0);
    sandbox.StepSeconds(1.1f);
    EXPECT_EQ(afterThrows, 1);
    PlayerInteractionsEvent::Pick();
    EXPECT_EQ(picks, 2) << "the milestones repeat";
}

TEST_F(TutorialControlsTest, TheTutorial2XTurnsTheViewBackThenEndsAndRemovesTheWalkthrough) {
    MakeTutorial();
    sandbox.StepSeconds(1.0f);
    // Straight behind the eye along -Z, which is a heading of 180.
    oldTarget->transform()->SetPosition(Eye() + Vector3(0, 0, -3));
    Press<TaskComplete2XValueButton>();  // the pop-up's own 2X is not the tutorial's
    EXPECT_EQ(rewards, 0);
    RecordProbe<PlayerCameraLookEvent> look;
    Press<TaskComplete2XValueTutorialButton>();
    EXPECT_EQ(rewards, 1);
    ASSERT_EQ(look.Count(PlayerCameraLookEvents::SetNewRotation), 1);
    // The requested yaw may be any equivalent of 180. Adding 720 keeps the fmod operand positive:
    // -180 becomes 540, which reduces to 180.
    EXPECT_NEAR(std::fmod(Turn(look)->NewY + 720.0f, 360.0f), 180.0f, 0.5f);
    sandbox.StepSeconds(0.9f);
    EXPECT_EQ(ends, 0);
    sandbox.StepSeconds(0.2f);
    EXPECT_EQ(ends, 1);
    // The end callback runs first, and this further step lets the removal of the object take
    // effect.
    sandbox.Step();
    EXPECT_EQ(SceneObject::Find("Controls"), nullptr);
}

TEST_F(TutorialControlsTest, OnceTheTutorialIsDoneItRemovesItselfAndLeavesTheCatAlone) {
    engine::Prefs::SetInt(kTaskTutorialKey, 1);
    MakeTutorial();
    // Twice the usual start delay, so a counter still at 0 means that the start was skipped and
    // not merely late.
    sandbox.StepSeconds(1.0f);
    EXPECT_EQ(SceneObject::Find("Controls"), nullptr);
    // Still at the origin and not at the spawn point (3, 0, 4).
    EXPECT_EQ(cat->transform()->position(), Vector3(0, 0, 0));
    EXPECT_EQ(started, 0);
}

}  // namespace
