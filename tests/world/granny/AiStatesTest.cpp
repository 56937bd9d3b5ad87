/*
 * Follows the granny through her fall, getting up, chase and attack, mostly by staging where the
 * cat stands and looks, then waiting for the next state. A knock leads from Falldown through
 * FallToIdleState to Chase; from there a caught cat leads to Attack and a lost one back to Walk.
 * Many timings are bracketed: the state is checked just before the expected moment, then has to
 * change within a short limit. The fixture's probes listen from its construction on, so their
 * counts include the fall that GetUpAndChase uses to reach the chase.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/SkinnedMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "framework/flow/KvGameManager.h"
#include "world/granny/AiChaseState.h"
#include "world/granny/AiFallDownState.h"
#include "world/granny/AiItemsHitDetection.h"
#include "world/granny/CakeGrannyEvent.h"
#include "world/granny/GrannyHittable.h"
#include "world/granny/GrannyRunAlertUIEvent.h"
#include "world/granny/GrannyScene.h"
#include "world/granny/GrannySoundsEvent.h"
#include "world/player/PlayerSleepEvent.h"
#include "world/player/RecordProbe.h"
#include "world/props/ItemPhysics.h"

using engine::Vector3;
using grannyscene::House;

namespace {

class AiStatesTest : public ::testing::Test {
protected:
    // Loads the house and lets her walk a little.
    void Start(const grannyscene::Options& o = {}) {
        house.Load(o);
        sandbox.StepSeconds(0.5f);
    }

    // A live prop (collision checks on) or a resting one, as the hip sensor sees it touch.
    ItemPhysics* Prop(bool live) {
        engine::SceneObject* o = sandbox.Create("Vase");
        // Far from the house's action, so the prop touches nobody by itself and the test alone
        // decides what the hip sensor is told.
        o->transform()->SetPosition({20, 0.5f, 20});
        o->AddComponent<engine::RigidBody>();
        o->AddComponent<engine::BoxCollider>();
        auto* item = o->AddComponent<ItemPhysics>();
        // Started by hand before SetPhysics, because the callers use the item without running a
        // frame first.
        item->StartManually();
        item->SetPhysics(live);
        return item;
    }
    // Builds the contact by hand, with one point and the impulse along z, so that its length is
    // exactly the number passed in. This lets a test hit the threshold precisely, which a
    // simulated collision could not promise.
    static engine::Collision ContactWith(engine::Component& other, float impulse, Vector3 point) {
        engine::Collision c;
        c.transform = other.transform();
        c.gameObject = other.gameObject();
        c.impulse = {0, 0, impulse};
        engine::ContactPoint p;
        p.point = point;
        c.contacts.push_back(p);
        return c;
    }
    AiItemsHitDetection* HipSensor() {
        return engine::SceneObject::Find("Granny/Hips")->GetComponent<AiItemsHitDetection>();
    }
    engine::RigidBody* Head() {
        return engine::SceneObject::Find("Granny/Hips/Head")->GetComponent<engine::RigidBody>();
    }
    // Knocked down, with the cat far behind her looking away.
    void KnockDown() {
        // 12 away and with yaw 0, so looking along +z with its back to her: neither of the two
        // conditions that keep her down holds.
        house.PutCat(house.agent->transform()->position() + Vector3{0, 0.5f, 12}, 0);
        house.Knock(Head()->position());
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_EQ(AiStateEnum::Falldown, house.state());
    }
    void GetUpAndChase() {
        KnockDown();
        // About 2 s on the floor and 1 s getting up make 3 s, so a limit of 4 leaves some room.
        ASSERT_TRUE(house.StepUntilState(AiStateEnum::Chase, 4));
    }
    AiChaseState* Chase() {
        // The cast is unchecked and relies on the Chase slot holding an AiChaseState.
        return static_cast<AiChaseState*>(house.agent->AiStateMachine->GetState(AiStateEnum::Chase));
    }

    engine::test::Sandbox sandbox;
    House house{sandbox};
    RecordProbe<GrannySoundsEvent> voice;
    RecordProbe<GrannyRunAlertUIEvent> alert;
    RecordProbe<KvSoundManagerEvent> sounds;
};

}  // namespace

TEST_F(AiStatesTest, APropKnocksHerDownOnlyWhenLiveAndFromAnImpulseOfSeven) {
    Start();
    struct Case {
        bool live;
        float impulse;
        bool knocks;
    };
    // The knocking case goes last: a fall cannot be undone here.
    const Case cases[] = {{true, 6.99f, false}, {false, 50.0f, false}, {true, 7.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.impulse);
        ItemPhysics* prop = Prop(c.live);
        const Vector3 point = Head()->position();
        // The sensor is called directly and the state read at once, so the fall has to begin
        // inside the call and not a frame later.
        HipSensor()->OnCollisionEnter(ContactWith(*prop, c.impulse, point));
        EXPECT_EQ(c.knocks, house.state() == AiStateEnum::Falldown);
    }
    // Limp: every body moves on its own, the animation is off, the fall shape is on.
    EXPECT_FALSE(house.hips()->isKinematic());
    EXPECT_FALSE(Head()->isKinematic());
    EXPECT_FALSE(house.animator()->enabled());
    EXPECT_FLOAT_EQ(100.0f, house.agent->BodyMesh->GetBlendShapeWeight(0));
    EXPECT_TRUE(house.nav()->isStopped);
    // These counts run over all three cases, so 1 also proves that the two harmless contacts sent
    // nothing.
    EXPECT_EQ(1, voice.Count(GrannySoundsEvents::StopDialogues));
    ASSERT_FALSE(alert.records.empty());
    EXPECT_FALSE(alert.records.back().Enable);
    EXPECT_EQ(1, sounds.Count(KvSoundManagerEvents::PlayOneShotRandom));
    EXPECT_EQ(1, sounds.Count(KvSoundManagerEvents::ChangeBgMusic));
}

TEST_F(AiStatesTest, TheKnockDownPushesTheBodyPartNearestTheHitAwayFromTheCatAndUp) {
    Start();
    const Vector3 her = house.agent->transform()->position();
    house.PutCat(her + Vector3{0, 0.5f, -6});
    // Just above the head, which makes the head the nearest body part, not the hips.
    house.Knock(Head()->position() + Vector3{0, 0.05f, 0});
    sandbox.Step(1);
    // Away from the cat is +z; the head took the push, the hips only what the joint passes on.
    EXPECT_GT(Head()->velocity().z, 0.2f);
    EXPECT_GT(Head()->velocity().z, house.hips()->velocity().z);
}

TEST_F(AiStatesTest, AThrownPropKnocksHerDownThroughItsContact) {
    Start();
    // Keeps her from walking off, since the throw is aimed at where her hips are now.
    house.nav()->SetEnabled(false);
    const Vector3 hips = house.hips()->position();
    engine::SceneObject* o = sandbox.Create("Book");
    o->transform()->SetPosition(hips + Vector3{0, 0, -1.5f});
    auto* rb = o->AddComponent<engine::RigidBody>();
    // Without gravity the book flies level at hip height; 1.5 at a speed of 25 takes about 0.06 s,
    // well inside the limit of 1 s.
    rb->SetUseGravity(false);
    o->AddComponent<engine::BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
    auto* item = o->AddComponent<ItemPhysics>();
    item->StartManually();
    item->SetPhysics(true);
    rb->SetVelocity({0, 0, 25});
    ASSERT_TRUE(house.StepUntilState(AiStateEnum::Falldown, 1));
}

TEST_F(AiStatesTest, SheGetsUpOnlyAfterTwoSecondsWithTheCatAwayAndNotWatchingThenChases) {
    Start();
    KnockDown();
    // Just short of the 2 s. Together with the 0.3 s limit below, she has to rise between 1.9 and
    // 2.2 s after the fall.
    sandbox.StepSeconds(1.9f);
    EXPECT_EQ(AiStateEnum::Falldown, house.state());
    // Read while she still lies there; getting up puts the hips back under her root, and the spot
    // would be lost.
    const Vector3 lay = house.hips()->position();
    ASSERT_TRUE(house.StepUntilState(AiStateEnum::FallToIdleState, 0.3f));
    // She stands where her body lay, then steps onto the point ahead of her (1 m here).
    const Vector3 root = house.agent->transform()->position();
    // Heights are set to 0 on both sides, so only the distance along the floor counts: between
    // 0.75 and 1.25.
    EXPECT_NEAR(1.0f, Vector3::Distance({lay.x, 0, lay.z}, {root.x, 0, root.z}), 0.25f);
    // Upright again, her root under where the body lay and the body back in its standing pose.
    EXPECT_TRUE(house.hips()->isKinematic());
    EXPECT_TRUE(Vector3(0, 1, 0) == house.hips()->transform()->localPosition());
    EXPECT_EQ(house.agent->transform(), house.hips()->transform()->parent());
    EXPECT_TRUE(house.animator()->enabled());
    EXPECT_TRUE(house.nav()->enabled());
    EXPECT_FALSE(house.nav()->isStopped);
    EXPECT_EQ(1, voice.Count(GrannySoundsEvents::ResumeDialogues));
    // Getting up is bracketed as well: not over after 0.9 s, but chasing by 1.2 s.
    sandbox.StepSeconds(0.9f);
    EXPECT_EQ(AiStateEnum::FallToIdleState, house.state());
    ASSERT_TRUE(house.StepUntilState(AiStateEnum::Chase, 0.3f));
    EXPECT_TRUE(alert.records.back().Enable);
    EXPECT_EQ(2,
              sounds.Count(KvSoundManagerEvents::ChangeBgMusic));  // play music at the fall, chase music now
    EXPECT_TRUE(house.agent->FryPan->activeSelf());
    EXPECT_FLOAT_EQ(2.0f, house.nav()->speed);
    EXPECT_FLOAT_EQ(8.0f, house.sight()->boxSize.y);
}

TEST_F(AiStatesTest, SheStaysDownWhileTheCatIsNearHerHipOrWatchesHer) {
    Start();
    KnockDown();
    sandbox.StepSeconds(0.5f);
    const Vector3 hip = house.hips()->position();
    struct Case {
        const char* what;
        Vector3 cat;
        float yaw;
    };
    // Each row breaks one condition and meets the other: 4.5 away with its back turned is too
    // near, 12 away but at yaw 180 is watching.
    const Case cases[] = {
        {"near, looking away", {hip.x, 0.5f, hip.z + 4.5f}, 0},
        {"far, watching", {hip.x, 0.5f, hip.z + 12}, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        house.PutCat(c.cat, c.yaw);
        // Twice the 2 s she has to lie, so it is the cat that keeps her down and not the time.
        sandbox.StepSeconds(4.0f);
        EXPECT_EQ(AiStateEnum::Falldown, house.state());
    }
    house.PutCat({hip.x, 0.5f, hip.z + 12}, 0);
    // With both conditions met she rises almost at once: the time already spent on the floor
    // counts, and no new 2 s begin.
    ASSERT_TRUE(house.StepUntilState(AiStateEnum::FallToIdleState, 0.2f));
}

TEST_F(AiStatesTest, AHitWhileSheIsDownIsIgnoredButOneDuringTheChaseFellsHerAgain) {
    Start();
    KnockDown();
    sandbox.StepSeconds(0.5f);
    house.Knock(Head()->position());
    // A direct re-entry during the 2 s lock does nothing either.
    house.agent->AiStateMachine->ChangeState(AiStateEnum::Falldown);
    // Still 1, so neither the second knock nor the direct change started the fall over.
    EXPECT_EQ(1, sounds.Count(KvSoundManagerEvents::PlayOneShotRandom));
    ASSERT_TRUE(house.StepUntilState(AiStateEnum::Chase, 4));
    sandbox.StepSeconds(0.5f);
    house.Knock(Head()->position());
    EXPECT_EQ(AiStateEnum::Falldown, house.state());
    EXPECT_EQ(2, sounds.Count(KvSoundManagerEvents::PlayOneShotRandom));
    EXPECT_FALSE(alert.records.back().Enable);
}

TEST_F(AiStatesTest, TheSlapKnocksHerDownWithTheRagdollsOwnForce) {
    Start();
    house.PutCat(house.agent->transform()->position() + Vector3{0, 0.5f, -6});
    auto* hittable = engine::SceneObject::Find("Granny/Hips")->AddComponent<GrannyHittable>();
    // Called through the interface, as a caller that knows only IAttackable would do it. The state
    // is read with no frame in between, so the slap has to fell her within the call.
    static_cast<IAttackable*>(hittable)->OnAttack({0, 0, 1}, 1000.0f);
    EXPECT_EQ(AiStateEnum::Falldown, house.state());
}

TEST_F(AiStatesTest, CatchingTheCatKnocksItOutAndFreezesHer) {
    Start();
    GetUpAndChase();
    RecordProbe<PlayerSleepEvent> sleep;
    house.PutCatAhead(2.0f);
    ASSERT_TRUE(house.StepUntilState(AiStateEnum::Attack, 0.5f));
    EXPECT_TRUE(house.nav()->isStopped);
    // Entering Attack is not yet the blow, so the knock-out gets up to 120 more steps to arrive.
    ASSERT_TRUE(sandbox.StepUntil([&] { return !sleep.records.empty(); }, 120));
    EXPECT_TRUE(house.agent->IsPlayerDie);
    const PlayerSleepEvent& r = sleep.records.front();
    EXPECT_FALSE(r.PlayGetHitEffect);
    EXPECT_FALSE(r.ShowReviveButton);
    EXPECT_TRUE(r.FromLoading);
    ASSERT_NE(nullptr, KvGameManager::Instance());
    EXPECT_EQ(KvGameManager::Instance()->GameplaySceneName(), r.SceneToLoad);
    EXPECT_EQ(1, sounds.Count(KvSoundManagerEvents::PlayOneShot));
    // She freezes: the cat walking off changes nothing any more.
    house.PutCat(grannyscene::kCatAway);
    // Longer than a swing, after which she would normally chase a cat that ran off. Staying in
    // Attack, with no second sleep event, is what shows the freeze.
    sandbox.StepSeconds(3.0f);
    EXPECT_EQ(AiStateEnum::Attack, house.state());
    EXPECT_EQ(1u, sleep.records.size());
}

TEST_F(AiStatesTest, TheBlowMissesACatThatIsFourAway) {
    Start();
    RecordProbe<PlayerSleepEvent> sleep;
    house.nav()->SetEnabled(false);
    engine::Transform* t = house.agent->transform();
    // The miss goes first, because a hit sets IsPlayerDie and the second pass would then begin
    // with it set. The reach excludes 4 itself: 4.0 misses, 3.99 hits.
    for (const float distance : {4.0f, 3.99f}) {
        SCOPED_TRACE(distance);
        house.PutCat(t->position() + t->forward() * distance);
        // The blow is called directly, so neither the animation nor the Attack state has a part in
        // the result.
        house.body()->OnAttack();
        EXPECT_EQ(distance < 4.0f, house.agent->IsPlayerDie);
        EXPECT_EQ(distance < 4.0f ? 1u : 0u, sleep.records.size());
    }
}

TEST_F(AiStatesTest, SheFinishesASwingBeforeChasingACatThatRanOff) {
    Start();
    GetUpAndChase();
    RecordProbe<PlayerSleepEvent> sleep;
    house.PutCatAhead(2.0f);
    ASSERT_TRUE(house.StepUntilState(AiStateEnum::Attack, 0.5f));
    // Gives the swing time to begin; the rule tested here applies only to one already under way.
    sandbox.Step(2);
    ASSERT_TRUE(house.body()->IsAttacking);
    // 6 ahead is beyond the blow's reach of 4, so the swing runs to its end without knocking the
    // cat out.
    house.PutCatAhead(6.0f);
    sandbox.StepSeconds(1.2f);
    EXPECT_EQ(AiStateEnum::Attack, house.state());
    ASSERT_TRUE(house.StepUntilState(AiStateEnum::Chase, 0.5f));
    EXPECT_FALSE(house.body()->IsAttacking);
    EXPECT_TRUE(sleep.records.empty());
}

TEST_F(AiStatesTest, AChaseEndsAfterTenSecondsAndLeavesTheSightBoxAtHeightTwo) {
    Start();
    // An unusual height on purpose: ending at 2 then proves that the chase leaves a fixed value
    // and does not restore what it found.
    house.sight()->boxSize.y = 5.0f;
    RecordProbe<CakeGrannyEvent> cake;
    GetUpAndChase();
    AiWayPoint* before = house.agent->CurrentWaypoint.get();
    // Out of her reach: off the floor, held in the air.
    house.cat->GetComponent<engine::RigidBody>()->SetIsKinematic(true);
    house.PutCat({0, 0.5f, 60});
    // With the 0.4 s limit below, the chase has to end between 9.8 and 10.2 s after the cat is put
    // away.
    sandbox.StepSeconds(9.8f);
    EXPECT_EQ(AiStateEnum::Chase, house.state());
    ASSERT_TRUE(house.StepUntilState(AiStateEnum::Walk, 0.4f));
    // A chase that runs out of time sends her to a new waypoint, unlike one given up for height,
    // which keeps the old one.
    EXPECT_NE(before, house.agent->CurrentWaypoint.get());
    EXPECT_FLOAT_EQ(2.0f, house.sight()->boxSize.y);
    EXPECT_FLOAT_EQ(1.0f, house.nav()->speed);
    EXPECT_FALSE(house.agent->FryPan->activeSelf());
    EXPECT_FALSE(alert.records.back().Enable);
    EXPECT_EQ(1, cake.Count(CakeGrannyEvents::ResetCakeGranny));
    EXPECT_FLOAT_EQ(0.0f, Chase()->ChaseTime);
}

TEST_F(AiStatesTest, ACatOutOfHeightReachIsGivenUpAfterThreeSecondsInTheBox) {
    Start();
    GetUpAndChase();
    AiWayPoint* waypoint = house.agent->CurrentWaypoint.get();
    // Kinematic, so that the cat stays up where it is put and does not fall back into reach.
    house.cat->GetComponent<engine::RigidBody>()->SetIsKinematic(true);
    const engine::Transform* t = house.agent->transform();
    // Only 2 away along the floor but 5.2 above her root, past the height limit of 5. She stops
    // beneath it and looks up, and gives up between 2.8 and 3.2 s.
    house.PutCat(t->position() + t->forward() * 2.0f + Vector3{0, 5.2f, 0});
    sandbox.StepSeconds(2.8f);
    EXPECT_EQ(AiStateEnum::Chase, house.state());
    EXPECT_TRUE(house.nav()->isStopped);
    EXPECT_GT(house.ik()->currentLookWeight, 0.0f);
    ASSERT_TRUE(house.StepUntilState(AiStateEnum::Walk, 0.4f));
    EXPECT_EQ(waypoint, house.agent->CurrentWaypoint.get());
    EXPECT_FALSE(alert.records.back().Enable);
    // The next chase counts its give-up time from 0 again.
    house.PutCat(grannyscene::kCatAway);
    sandbox.StepSeconds(0.5f);
    // Entered directly and read without a step, so the 0 is the timer's value at the start of the
    // chase, before any frame can add to it.
    house.agent->AiStateMachine->ChangeState(AiStateEnum::Chase);
    EXPECT_FLOAT_EQ(0.0f, Chase()->BackToNormalStateTimer);
}
