/*
 * Checks the guard dog's state changes, its bite and its chase sound in the small room from
 * DogScene.h. Most cases place the cat with Room::PutCat, let some frames run and read the state
 * by name, while RecordProbe collects the events raised in between. A probe sees only what is
 * raised after it is made, so where it is declared decides what is counted. Cases about distance
 * use a dog that cannot move; the bite case needs the default tuning, so that the dog can walk up
 * to the cat.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeindex>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/object/SceneObject.h"
#include "framework/audio/KvAudioSource.h"
#include "core/time/KvGlobalTimeManagerEvent.h"
#include "support/Sandbox.h"
#include "tests/world/dog/DogScene.h"
#include "tests/world/player/RecordProbe.h"
#include "world/dog/DogAiAnimator.h"
#include "world/dog/DogAiAnimatorEvent.h"
#include "world/dog/DogStatesManagerEvent.h"
#include "world/player/PlayerSleepEvent.h"

namespace {

using dogscene::Room;
using dogscene::Tuning;
using engine::Vector3;

// The example tuning (bites within distance 2, chases again beyond 3); the dog stands still so
// only the zone and the distance decide. The cat's body is half a metre up, which the squared
// distances include.
Tuning StandingDog() {
    Tuning t;
    t.patrolSpeed = 0;
    t.chaseSpeed = 0;
    // With the cat's height adding 0.25, the edges along the floor are about 1.94 m for biting
    // (root of 3.75) and 2.96 m for chasing again (root of 8.75). Rows near these values would be
    // fragile.
    t.attackDistance = 4;
    t.startChaseDistance = 9;
    return t;
}

// Here "calm" stands for either idle or patrol, since the test folds the two into one word.
struct EnterRow {
    const char* what;
    Vector3 cat;
    const char* expected;
};

TEST(DogStates, TheZoneAndTheDistanceDecideTheStateTheCatMeets) {
    const EnterRow rows[] = {
        {"outside the zone, 1.5 m behind the dog", {0, 0.5f, -1.5f}, "calm"},
        {"outside the zone, far away", {10, 0.5f, 10}, "calm"},
        {"inside the zone, 5 m ahead", {0, 0.5f, 5}, "chase"},
        {"inside the zone, 2.2 m ahead (squared 5.1 > 4)", {0, 0.5f, 2.2f}, "chase"},
        {"inside the zone, 1.8 m ahead (squared 3.5 <= 4)", {0, 0.5f, 1.8f}, "attack"},
        {"inside the zone, 0.6 m ahead", {0, 0.5f, 0.6f}, "attack"},
    };
    for (const EnterRow& row : rows) {
        // A new sandbox for each row keeps the state reached in one row from deciding the next,
        // which matters because the biting and chasing distances differ.
        engine::test::Sandbox sandbox;
        Room room{sandbox};
        room.Load(StandingDog());
        room.PutCat(row.cat, 5);
        std::string state = room.StateName();
        if (state == "idle" || state == "patrol") state = "calm";
        EXPECT_EQ(state, row.expected) << row.what;
    }
}

// Gives the same words as Room::StateName, so a requested state and a current one can be checked
// against the same expected value.
std::string Name(const DogStatesManagerEvent& e) {
    if (e.NewStateType == std::type_index(typeid(DogIdleState))) return "idle";
    if (e.NewStateType == std::type_index(typeid(DogPatrolState))) return "patrol";
    if (e.NewStateType == std::type_index(typeid(DogChaseState))) return "chase";
    if (e.NewStateType == std::type_index(typeid(DogAttackState))) return "attack";
    return "none";
}

struct MoveRow {
    const char* what;
    Vector3 cat;
    const char* expected;
};

// Each row starts from a bite, because between the two distances the answer depends on the state
// before. At 2.7 m the squared distance of 7.5 is too far to start a bite but not far enough to
// end one. The last row has a squared distance of only 2.5, so it shows that leaving the zone
// outweighs being close.
TEST(DogStates, FromTheBiteTheDogChasesAgainOnlyBeyondItsDistanceAndPatrolsOnceTheCatLeaves) {
    const MoveRow rows[] = {
        {"steps back to 2.7 m (squared 7.5 <= 9)", {0, 0.5f, 2.7f}, "attack"},
        {"steps back to 3.3 m (squared 11.1 > 9)", {0, 0.5f, 3.3f}, "chase"},
        {"leaves the zone, though within biting distance", {0, 0.5f, -1.5f}, "patrol"},
    };
    for (const MoveRow& row : rows) {
        engine::test::Sandbox sandbox;
        Room room{sandbox};
        room.Load(StandingDog());
        room.PutCat({0, 0.5f, 1.8f}, 5);
        ASSERT_EQ(room.StateName(), "attack");
        // The first state asked for after the move (a standing dog may finish a patrol at once).
        RecordProbe<DogStatesManagerEvent> switches;
        room.PutCat(row.cat, 5);
        // No record means the dog never asked for another state, so its current one is the answer;
        // the row that stays in attack relies on this.
        EXPECT_EQ(switches.records.empty() ? room.StateName() : Name(switches.records.front()), row.expected)
            << row.what;
    }
}

TEST(DogStates, StartsIdleWithAnIdleAnimationThenPatrolsAndIdlesAgain) {
    engine::test::Sandbox sandbox;
    Room room{sandbox};
    room.Load();
    EXPECT_EQ(room.StateName(), "idle");
    // At 60 frames a second this allows two seconds, twice the longest idle.
    ASSERT_TRUE(sandbox.StepUntil([&] { return room.StateName() == "patrol"; }, 120)) << "idle lasts 0.5 to 1 s";
    engine::Animator* animator = room.dog->GetComponent<engine::Animator>();
    EXPECT_TRUE(animator->GetBool(DogAiAnimator::IsWalking()));
    ASSERT_TRUE(sandbox.StepUntil([&] { return room.StateName() == "idle"; }, 1200)) << "two patrol points, then idle";
    EXPECT_FALSE(animator->GetBool(DogAiAnimator::IsWalking()));
}

TEST(DogStates, EnteringTheZoneTwiceWithoutLeavingRaisesTheChaseOnce) {
    engine::test::Sandbox sandbox;
    Room room{sandbox};
    room.Load(StandingDog());
    RecordProbe<DogStatesManagerEvent> switches;
    room.PutCat({0, 0.5f, 5}, 3);
    // A second collider of the cat's body entering the zone is the same cat still inside.
    room.zone()->OnTriggerEnter(*room.cat->GetComponent<engine::Collider>());
    sandbox.Step(3);
    int chases = 0;
    // Counts only requests for the chase, so other state changes in these frames do not disturb
    // the result.
    for (const auto& r : switches.records) chases += r.NewStateType == std::type_index(typeid(DogChaseState)) ? 1 : 0;
    EXPECT_EQ(chases, 1);
    EXPECT_EQ(room.StateName(), "chase");
}

TEST(DogBite, TheBiteKnocksTheCatOutOnceAndTheDogIdles) {
    engine::test::Sandbox sandbox;
    Room room{sandbox};
    room.Load();
    RecordProbe<PlayerSleepEvent> sleeps;
    bool chased = false;
    bool attacked = false;
    // The cat sits still inside the zone, 3 m ahead of the dog.
    room.PutCat({0, 0.5f, 3}, 1);
    // Chase and attack are over by the time the cat is knocked out, so both are noted on every
    // check along the way. At 3 m the squared distance is 9.25 against a biting limit of 1, so the
    // dog has to chase before it can bite.
    ASSERT_TRUE(sandbox.StepUntil(
        [&] {
            chased |= room.StateName() == "chase";
            attacked |= room.StateName() == "attack";
            return !sleeps.records.empty();
        },
        600));
    EXPECT_TRUE(chased);
    EXPECT_TRUE(attacked);
    ASSERT_EQ(sleeps.records.size(), 1u);
    EXPECT_FALSE(sleeps.records[0].PlayGetHitEffect);
    EXPECT_FALSE(sleeps.records[0].ShowReviveButton);
    EXPECT_TRUE(sleeps.records[0].FromLoading);
    EXPECT_EQ(room.StateName(), "idle") << "a bite ends in idle";
    EXPECT_TRUE(room.mouth()->HasAttacked());
    EXPECT_FALSE(room.mouth()->MouthOpen());

    // Out of the zone and back in: the dog chases and bites again, but the mouth ignores the cat now.
    room.PutCat({10, 0.5f, 10}, 5);
    room.PutCat({0, 0.5f, 2}, 1);
    bool bitAgain = false;
    // Runs all 300 frames, about five seconds, instead of stopping at the attack, so that a second
    // knockout would have time to show up in the probe.
    for (int i = 0; i < 300; ++i) {
        sandbox.Step();
        bitAgain |= room.StateName() == "attack";
    }
    EXPECT_TRUE(bitAgain);
    EXPECT_EQ(sleeps.records.size(), 1u) << "at most one bite per scene";
}

TEST(DogBite, TheMouthIsLiveOnlyBetweenTheBiteEventsWhileAttacking) {
    engine::test::Sandbox sandbox;
    Room room{sandbox};
    room.Load();
    DogAttacker* mouth = room.mouth();
    EXPECT_FALSE(mouth->MouthOpen()) << "off from its first frame";
    DogAiAnimatorEvent::BiteStart();
    EXPECT_FALSE(mouth->MouthOpen()) << "not attacking";
    // The attacking flag has to be set before the bite starts: the same BiteStart just above left
    // the mouth closed without it. No frame is stepped in this test, so each event must take
    // effect within its own call.
    DogAiAnimatorEvent::SetBool(DogAiAnimator::IsAttacking(), true);
    DogAiAnimatorEvent::BiteStart();
    EXPECT_TRUE(mouth->MouthOpen());
    DogAiAnimatorEvent::AttackEnd();
    EXPECT_TRUE(mouth->MouthOpen()) << "the attack's end changes nothing";
    DogAiAnimatorEvent::SetFloat(DogAiAnimator::WalkSpeed(), 0.5f);
    EXPECT_FALSE(mouth->MouthOpen()) << "every parameter record closes it";
    DogAiAnimatorEvent::BiteStart();
    DogAiAnimatorEvent::BiteEnd();
    EXPECT_FALSE(mouth->MouthOpen());
}

TEST(DogSounds, TheChaseSoundPlaysWhileChasingAndItsObjectIsOffWhileTimeIsStopped) {
    engine::test::Sandbox sandbox;
    Room room{sandbox};
    room.Load(StandingDog());
    KvAudioSource* bark = engine::SceneObject::Find("Dog/ChaseSound")->GetComponent<KvAudioSource>();
    EXPECT_FALSE(bark->IsPlaying());
    room.PutCat({0, 0.5f, 5}, 3);
    ASSERT_EQ(room.StateName(), "chase");
    EXPECT_TRUE(bark->IsPlaying());
    // Checked without stepping a frame, so the sound's object has to be switched off within the
    // call itself.
    KvGlobalTimeManagerEvent::StopTime();
    EXPECT_FALSE(bark->gameObject()->activeSelf());
    // The scene gives the source playOnAwake false, so switching its object back on does not start
    // the clip again, even though the dog has not left the chase.
    KvGlobalTimeManagerEvent::DoRealTime();
    EXPECT_TRUE(bark->gameObject()->activeSelf());
    EXPECT_FALSE(bark->IsPlaying()) << "switched on again, not restarted";
    room.PutCat({10, 0.5f, 10}, 3);
    EXPECT_NE(room.StateName(), "chase");
    EXPECT_FALSE(bark->IsPlaying());
}

}  // namespace
