/*
 * Runs the granny's agent frame by frame in a test house and checks which state she is in, where
 * she walks and what she notices. Most tests load the House, let the sandbox step, then read the
 * state, the nav agent and the waypoint back. The waypoints' InUse flag is shared state: the one
 * she holds is marked, so a test that swaps it by hand has to move flag and pointer together, then
 * enter Walk again. The state machine, the waypoint container and the config asset are tested on
 * their own, without the House.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/scene/AssetDatabase.h"
#include "world/granny/AiDebug.h"
#include "world/granny/AiState.h"
#include "world/granny/AiWaypointContainer.h"
#include "world/granny/GrannyScene.h"
#include "world/granny/GrannySoundsEvent.h"
#include "world/player/RecordProbe.h"

using engine::Vector3;
using grannyscene::House;

namespace {

// Records the calls it receives into a shared journal.
class JournalState : public AiState {
public:
    JournalState(AiStateEnum id, std::vector<std::string>& journal) : id_(id), journal_(journal) {}
    AiStateEnum GetID() override { return id_; }
    void Enter(AiAgent& /*agent*/) override { journal_.push_back(std::string("enter ") + AiStateName(id_)); }
    void Update(AiAgent& /*agent*/) override {
        journal_.push_back(std::string("update ") + AiStateName(id_));
    }
    void Exit(AiAgent& /*agent*/) override { journal_.push_back(std::string("exit ") + AiStateName(id_)); }

private:
    AiStateEnum id_;
    // A reference, so that several states write to one list and the order across them is kept. The
    // vector must outlive the states, which is why the test declares it before the machine that
    // owns them.
    std::vector<std::string>& journal_;
};

class AiAgentTest : public ::testing::Test {
protected:
    engine::test::Sandbox sandbox;
    // Built from the sandbox, so it has to stay declared after it: members are initialised in
    // declaration order.
    House house{sandbox};
};

}  // namespace

TEST(AiStateMachineTest, ChangesExitTheOldStateAndEnterTheNewOneAlsoWhenItIsTheSame) {
    engine::test::Sandbox sandbox;
    std::vector<std::string> journal;
    AiStateMachine machine(sandbox.CreateWith<AiAgent>("Granny"));
    machine.RegisterState(std::make_unique<JournalState>(AiStateEnum::Idle, journal));
    machine.RegisterState(std::make_unique<JournalState>(AiStateEnum::Walk, journal));
    EXPECT_EQ(nullptr, machine.GetState(AiStateEnum::Chase));
    EXPECT_EQ(AiStateEnum::Walk, machine.GetState(AiStateEnum::Walk)->GetID());
    // The machine begins in Idle without entering it, hence no "enter Idle" at the head of the
    // expected journal.
    ASSERT_EQ(AiStateEnum::Idle, machine.CurrentAiState);

    machine.ChangeState(AiStateEnum::Walk);
    machine.Update();
    machine.ChangeState(AiStateEnum::Walk);
    // A slot with no state is entered and left silently.
    machine.ChangeState(AiStateEnum::Chase);
    machine.Update();
    machine.ChangeState(AiStateEnum::Idle);
    // Traced: the first change writes "exit Idle", "enter Walk"; the update one line; the second
    // change to Walk "exit Walk", "enter Walk". The change to the empty Chase slot writes only
    // "exit Walk", the update there nothing, and the last change only "enter Idle". That makes
    // seven entries.
    const std::vector<std::string> expected{"exit Idle",  "enter Walk", "update Walk", "exit Walk",
                                            "enter Walk", "exit Walk",  "enter Idle"};
    EXPECT_EQ(expected, journal);
}

TEST_F(AiAgentTest, WithoutTheCatsCameraSheStaysInert) {
    sandbox.LoadSceneJson(R"({"objects": [{"name": "Granny", "components": [{"type": "AiAgent"}]}]})");
    // Capturing begins before the first frame, so the message of her start-up is caught. A count
    // of 1 over three steps also shows that it is not repeated each frame.
    engine::Log::Capture log;
    sandbox.Step(3);
    auto* agent = engine::SceneObject::Find("Granny")->GetComponent<AiAgent>();
    EXPECT_EQ(nullptr, agent->AiStateMachine);
    EXPECT_EQ(1u, log.Count("Required  Main Camera "));
}

TEST_F(AiAgentTest, SheStartsWalkingToAFreeWaypointWithThePanHiddenAndNoStoppingDistance) {
    house.Load();
    // Set to 2 before her first frame, so the 0 checked below can come only from her own start-up
    // and not from a default.
    house.nav()->stoppingDistance = 2.0f;
    sandbox.Step(1);
    ASSERT_NE(nullptr, house.agent->AiStateMachine);
    EXPECT_EQ(AiStateEnum::Walk, house.state());
    EXPECT_EQ(AiStateEnum::Walk, house.agent->AiStateMachine->CurrentAiState);
    ASSERT_NE(nullptr, house.agent->CurrentWaypoint);
    EXPECT_TRUE(house.agent->CurrentWaypoint->InUse);
    EXPECT_FALSE(house.agent->FryPan->activeSelf());
    EXPECT_FLOAT_EQ(0.0f, house.nav()->stoppingDistance);
    EXPECT_EQ(house.cat, house.agent->Target());
    EXPECT_EQ(house.cat, house.ik()->lookObj.get());
}

TEST_F(AiAgentTest, WithTheCatOutOfSightSheWalksBetweenTheWaypointsHoldingOneAtATime) {
    house.Load();
    std::set<AiWayPoint*> visited;
    std::set<AiStateEnum> states;
    // 2400 single frames, long enough for her to reach both waypoints and rest there.
    for (int frame = 0; frame < 60 * 40; ++frame) {
        sandbox.Step(1);
        states.insert(house.state());
        AiWayPoint* current = house.agent->CurrentWaypoint.get();
        ASSERT_NE(nullptr, current);
        for (const char* name : {"A", "B"}) {
            AiWayPoint* w = house.waypoint(name);
            // Checked in both directions each frame: the held waypoint is marked and the other is
            // not. A handover therefore has to free the old one and take the new one within the
            // same frame.
            ASSERT_EQ(w == current, w->InUse) << name << " at frame " << frame;
        }
        // Idle alone is not enough to count as a visit; she must also have less than 0.1 of her
        // path left.
        if (house.state() == AiStateEnum::Idle && house.nav()->remainingDistance() < 0.1f)
            visited.insert(current);
    }
    EXPECT_EQ(2u, visited.size());
    EXPECT_EQ((std::set<AiStateEnum>{AiStateEnum::Idle, AiStateEnum::Walk}), states);
}

TEST_F(AiAgentTest, AtAnIdleWaypointSheTurnsToItsFacingWhileHerRestTimeRuns) {
    // Both rests are equal because the first waypoint is drawn at random, so the timing below
    // holds for either.
    house.Load({.stayA = 0.3f, .stayB = 0.3f});
    ASSERT_TRUE(house.StepUntilState(AiStateEnum::Idle, 20));
    // Kept as a raw pointer, since CurrentWaypoint already names the next waypoint once she
    // leaves.
    AiWayPoint* arrivedAt = house.agent->CurrentWaypoint.get();
    // The rest (0.3 s) is shorter than the turn can take, yet she leaves on time.
    ASSERT_TRUE(house.StepUntilState(AiStateEnum::Walk, 1.0f));
    const engine::Quaternion facing = engine::Quaternion::LookRotation(arrivedAt->transform()->forward());
    // More than one degree is still missing when she walks off: the turn is cut short by the rest
    // time, not waited for.
    EXPECT_GT(engine::Quaternion::Angle(facing, house.agent->transform()->rotation()), 1.0f);
    EXPECT_NE(arrivedAt, house.agent->CurrentWaypoint.get());
    EXPECT_FALSE(arrivedAt->InUse);
}

TEST_F(AiAgentTest, AWaypointWithNoRestIsLeftAsSoonAsSheArrives) {
    // Zero and negative rests both count as none, so the short limit below has to hold for
    // whichever waypoint she draws first.
    house.Load({.stayA = 0.0f, .stayB = -1.0f});
    ASSERT_TRUE(house.StepUntilState(AiStateEnum::Idle, 20));
    ASSERT_TRUE(house.StepUntilState(AiStateEnum::Walk, 0.1f));
}

TEST(AiWaypointContainerTest, DrawsOnlyFreeWaypointsAndWarnsWhenNoneIsLeft) {
    engine::test::Sandbox sandbox;
    sandbox.LoadSceneJson(R"({"objects": [{"name": "Route", "components": [{"type": "AiWaypointContainer"}],
      "children": [{"name": "A", "components": [{"type": "AiWayPoint"}]},
                   {"name": "B", "components": [{"type": "AiWayPoint"}]},
                   {"name": "Off", "active": false, "components": [{"type": "AiWayPoint"}]}]}]})");
    auto* route = engine::SceneObject::Find("Route")->GetComponent<AiWaypointContainer>();
    // The inactive "Off" is left out, and the list is filled by loading alone, with no frame run.
    ASSERT_EQ(2u, route->waypoints.size());
    AiWayPoint* first = route->GetRandomWaypoint();
    AiWayPoint* second = route->GetRandomWaypoint();
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    EXPECT_NE(first, second);
    // Drawing a waypoint marks it in use by itself; the caller does not set the flag.
    EXPECT_TRUE(first->InUse && second->InUse);
    // Started after the two good draws, so the single warning belongs to the third, which finds
    // nothing free.
    engine::Log::Capture log;
    EXPECT_EQ(nullptr, route->GetRandomWaypoint());
    EXPECT_EQ(1u, log.Count("No available waypoints!"));
    route->ResetAllWaypoints();
    EXPECT_FALSE(first->InUse || second->InUse);
}

TEST_F(AiAgentTest, TheSightBoxTurnsHerToTheCatAndBackToWalkingWhenItLeaves) {
    house.Load();
    RecordProbe<GrannySoundsEvent> voice;
    ASSERT_TRUE(house.StepUntilState(AiStateEnum::Walk, 1));
    sandbox.StepSeconds(0.3f);
    // Remembered to show that looking at the cat only interrupts the walk: she keeps this waypoint
    // and goes on to it, instead of drawing another.
    AiWayPoint* target = house.agent->CurrentWaypoint.get();
    house.PutCatAhead(2.5f);
    sandbox.Step(2);
    EXPECT_EQ(AiStateEnum::LookAtPlayer, house.state());
    EXPECT_TRUE(house.sight()->PlayerInfront);
    EXPECT_TRUE(house.nav()->isStopped);
    EXPECT_EQ(1, voice.Count(GrannySoundsEvents::StartWhispering));

    house.PutCat(grannyscene::kCatAway);
    sandbox.Step(2);
    EXPECT_EQ(AiStateEnum::Walk, house.state());
    EXPECT_FALSE(house.nav()->isStopped);
    EXPECT_EQ(target, house.agent->CurrentWaypoint.get());
    EXPECT_EQ(1, voice.Count(GrannySoundsEvents::StopWhispering));
}

TEST_F(AiAgentTest, TheSightBoxIsIgnoredWhileSheSits) {
    house.Load({.stayA = 1.5f, .stayB = 0.2f, .sitAtA = true});
    sandbox.Step(1);
    // Make sure her first waypoint is the seat.
    house.agent->CurrentWaypoint->InUse = false;
    // The old waypoint was freed first and A is marked next, so that exactly the one she holds is
    // in use. Were B her first draw and left marked, it would not be free when she leaves the
    // seat.
    house.agent->CurrentWaypoint = house.waypoint("A");
    house.waypoint("A")->InUse = true;
    // Changing to the state she is already in still runs Exit and Enter, so she sets out afresh
    // with the waypoint swapped above.
    house.agent->AiStateMachine->ChangeState(AiStateEnum::Walk);
    ASSERT_TRUE(house.StepUntilState(AiStateEnum::Sit, 20));
    EXPECT_FALSE(house.nav()->enabled());
    house.PutCatAhead(2.0f);
    // Half a second is well inside the 1.5 s rest, so she is still sitting on her own account and
    // the cat in front of her is what is being tested.
    sandbox.StepSeconds(0.5f);
    EXPECT_EQ(AiStateEnum::Sit, house.state());
    EXPECT_FALSE(house.sight()->PlayerInfront);
    // She stands up, then walks on towards the other waypoint.
    house.PutCat(grannyscene::kCatAway);
    ASSERT_TRUE(house.StepUntilState(AiStateEnum::SitToStandIdle, 5));
    ASSERT_TRUE(house.StepUntilState(AiStateEnum::Walk, 5));
    EXPECT_TRUE(house.nav()->enabled());
    EXPECT_EQ(house.waypoint("B"), house.agent->CurrentWaypoint.get());
}

TEST_F(AiAgentTest, SharedOperationsMeasureTheCatFromHerRootHipAndTheCatsView) {
    house.Load();
    sandbox.Step(1);
    // Without this the nav agent could carry her off the origin, and the distances below are
    // measured from there.
    house.nav()->SetEnabled(false);
    AiAgent& a = *house.agent;
    a.transform()->SetPositionAndRotation({0, 0, 0}, engine::Quaternion::identity());
    struct Case {
        Vector3 cat;
        float catYaw;
        float distance;
        bool heightReach;
        bool seesHip;
    };
    // With her root at the origin the distance is simply the length of the cat's position. The
    // height limit excludes 5 itself: 4.99 is reached, 5 is not. It counts downwards as well, so
    // -6 is refused too. Yaw 180 makes a cat at +z look back at her.
    const Case cases[] = {
        {{0, 0, 3}, 180, 3.0f, true, true},      // facing her
        {{0, 0, 3}, 0, 3.0f, true, false},       // facing away
        {{0, 4.99f, 0}, 0, 4.99f, true, false},  // just within height reach
        {{0, 5, 0}, 0, 5.0f, false, false},      // out of height reach
        {{0, -6, 0}, 0, 6.0f, false, false},     // far below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cat.y);
        house.PutCat(c.cat, c.catYaw);
        EXPECT_NEAR(c.distance, a.GetDistanceFromPlayer(), 1e-4f);
        EXPECT_EQ(c.heightReach, a.CanAttackFromHeight());
        // The view is compared only for the two rows at height 0; in the raised and lowered rows
        // seesHip plays no part.
        if (c.cat.y == 0) {
            EXPECT_EQ(c.seesHip, a.IsPlayerInViewPoint());
        }
    }
    // Turning towards the cat: a step towards it about the vertical only, nothing when on top of her.
    house.PutCat({3, 2, 0});
    sandbox.Step(1);
    // The cat stands at +x, which is yaw 90. The angle to that heading is taken before and after
    // the call, so the test asks for progress and not for a fixed turning speed.
    const float before =
        engine::Quaternion::Angle(a.transform()->rotation(), engine::Quaternion::Euler(0, 90, 0));
    a.RotateTowardsPlayer();
    const engine::Quaternion turned = a.transform()->rotation();
    EXPECT_LT(engine::Quaternion::Angle(turned, engine::Quaternion::Euler(0, 90, 0)), before);
    // The cat is 2 above her, yet she must not tilt towards it.
    EXPECT_NEAR(0.0f, turned.eulerAngles().x, 1e-3f);
    // At 0.05 away the direction to the cat is too short to turn by, so the rotation has to stay
    // as it was.
    house.PutCat(a.transform()->position() + Vector3{0.05f, 0, 0});
    a.RotateTowardsPlayer();
    EXPECT_TRUE(turned == a.transform()->rotation());
}

TEST_F(AiAgentTest, ASeatWithNoRestIsLeftInHerFirstFrameThereBeforeSheReachesIt) {
    house.Load({.stayA = 0.0f, .stayB = 0.5f, .sitAtA = true});
    sandbox.Step(1);
    house.agent->CurrentWaypoint->InUse = false;
    house.agent->CurrentWaypoint = house.waypoint("A");
    house.waypoint("A")->InUse = true;
    house.agent->AiStateMachine->ChangeState(AiStateEnum::Walk);
    ASSERT_TRUE(house.StepUntilState(AiStateEnum::Sit, 20));
    sandbox.Step(1);
    EXPECT_EQ(AiStateEnum::SitToStandIdle, house.state());
    const Vector3 seat = engine::SceneObject::Find("Route/A/Seat")->transform()->position();
    // More than 0.1 from the seat proves that she left before she had been moved onto it.
    EXPECT_GT(Vector3::Distance(seat, house.agent->transform()->position()), 0.1f);
}

TEST(AiAgentConfigSOTest, LoadsFromItsDataAssetKeepingTheDefaultsOfFieldsLeftOut) {
    engine::test::Sandbox sandbox;
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("granny_config_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "granny");
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the asset is loaded.
    std::ofstream(root / "granny" / "settings.json")
        << R"({"type": "AiAgentConfigSO", "ChaseSpeed": 3.5, "ChaseTimeMax": 12})";
    {
        // The inner block ends the database's life before its folder is removed; the config is
        // used only while the database exists.
        engine::AssetDatabase assets(root.string());
        auto* config = assets.Load<AiAgentConfigSO>("granny/settings");
        ASSERT_NE(nullptr, config);
        EXPECT_FLOAT_EQ(3.5f, config->ChaseSpeed);
        EXPECT_FLOAT_EQ(12.0f, config->ChaseTimeMax);
        EXPECT_FLOAT_EQ(1.0f, config->NormalSpeed);
        EXPECT_FLOAT_EQ(8.0f, config->ChaseStateDetection_Y_BoxValue);
    }
    std::filesystem::remove_all(root);
}

TEST_F(AiAgentTest, HerDebugLogWritesOnlyWhatItsSwitchesAllow) {
    house.Load();
    sandbox.Step(1);
    auto* debug = house.agent->AiDebug.get();
    ASSERT_NE(nullptr, debug);
    engine::Log::Capture log;
    house.PutCat(house.agent->transform()->position() + Vector3{0, 0.5f, 12});
    house.Knock(house.hips()->position());
    // One capture runs through the whole test, so these checks for silence must come before the
    // switches are turned on.
    EXPECT_FALSE(log.Contains("Enter->Falldown"));
    EXPECT_FALSE(log.Contains("FallState Call Function"));
    house.agent->AiStateMachine->ChangeState(AiStateEnum::Walk);
    // Longer than the 2 s during which a new fall is ignored; a shorter wait would let the second
    // knock pass without entering the state or logging.
    sandbox.StepSeconds(2.5f);
    // Both switches go on together, so the test does not tell which of them governs which message.
    debug->ShowDebugLog = true;
    debug->ShowDebugLogError = true;
    house.Knock(house.hips()->position());
    EXPECT_TRUE(log.Contains("Enter->Falldown"));
    EXPECT_TRUE(log.Contains("FallState Call Function"));
}
