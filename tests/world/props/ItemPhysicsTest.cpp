/*
 * Pins down the two states of a movable prop: frozen, with a kinematic body that ignores contacts,
 * and live, when it moves and can shove other props. A prop freezes itself on its first step, so
 * the tests build it, step once and then switch it with SetPhysics or wake it with a force. Most
 * contacts are passed straight to OnCollisionEnter so that the resulting velocities can be
 * compared exactly; one test lets the simulation produce the collision instead.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "tests/world/props/PropFixture.h"
#include "world/props/Attackable.h"
#include "world/props/ItemPhysics.h"

namespace {

class ItemPhysicsTest : public PropFixture {};

TEST_F(ItemPhysicsTest, APropStartsFrozenAndComesAliveOnlyWhenSwitchedOn) {
    ItemPhysics* cup = MakeProp("Cup", {0, 0, 0});
    auto* rb = cup->GetComponent<engine::RigidBody>();
    // Freezing happens when the prop starts and not when it is added, so before the first step the
    // body is still free.
    EXPECT_FALSE(rb->isKinematic());
    sandbox.Step();
    EXPECT_TRUE(cup->started());
    EXPECT_TRUE(rb->isKinematic());
    EXPECT_EQ(engine::CollisionDetectionMode::Continuous, rb->collisionDetectionMode());
    EXPECT_FALSE(cup->CheckCollisions());
    EXPECT_EQ(rb, cup->Rb());

    cup->SetPhysics(true);
    EXPECT_FALSE(rb->isKinematic());
    EXPECT_TRUE(cup->CheckCollisions());
    EXPECT_TRUE(cup->GetComponent<engine::BoxCollider>()->enabled());

    cup->SetPhysics(false);
    EXPECT_TRUE(rb->isKinematic());
    EXPECT_FALSE(cup->CheckCollisions());
    EXPECT_FALSE(cup->GetComponent<engine::BoxCollider>()->enabled());
}

TEST_F(ItemPhysicsTest, TheColliderOrItsWholeObjectIsSwitched) {
    struct Case {
        bool disableColliderObject;
        bool expectObjectShown;
        bool expectColliderEnabled;
    };
    // With the flag off, the collider component is disabled and its object stays shown. With it
    // on, the object is hidden and the component keeps its enabled state.
    const Case cases[] = {{false, true, false}, {true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.disableColliderObject);
        engine::SceneObject* root = sandbox.Create("Book");
        root->AddComponent<engine::RigidBody>()->SetUseGravity(false);
        // The collider sits on a child, so hiding its object leaves the root and its ItemPhysics
        // active.
        engine::SceneObject* shape = sandbox.Create("Shape", root->transform());
        auto* col = shape->AddComponent<engine::BoxCollider>();
        auto* book = root->AddComponent<ItemPhysics>();
        book->disableColliderObject = c.disableColliderObject;
        sandbox.Step();

        book->SetPhysics(false);
        EXPECT_EQ(c.expectObjectShown, shape->activeSelf());
        EXPECT_EQ(c.expectColliderEnabled, col->enabled());
        book->SetPhysics(true);
        EXPECT_TRUE(shape->activeSelf());
        EXPECT_TRUE(col->enabled());
    }
}

TEST_F(ItemPhysicsTest, APropWithoutBodyOrColliderIgnoresPhysicsAndForces) {
    engine::SceneObject* noBody = sandbox.Create("Poster");
    noBody->AddComponent<engine::BoxCollider>();
    auto* poster = noBody->AddComponent<ItemPhysics>();
    engine::SceneObject* noCollider = sandbox.Create("Ghost");
    auto* ghostRb = noCollider->AddComponent<engine::RigidBody>();
    auto* ghost = noCollider->AddComponent<ItemPhysics>();
    sandbox.Step();

    poster->SetPhysics(true);
    poster->ApplyForce({1, 0, 0}, 5, 5);
    EXPECT_FALSE(poster->CheckCollisions());
    ghost->SetPhysics(true);
    EXPECT_FALSE(ghost->CheckCollisions());
    // The body was frozen at the start even though there is no collider, and SetPhysics(true) does
    // not release it.
    EXPECT_TRUE(ghostRb->isKinematic());
}

TEST_F(ItemPhysicsTest, AForceIsAVelocityChangeThatIgnoresMassAndWakesTheProp) {
    ItemPhysics* cup = MakeProp("Cup", {0, 0, 0});
    // With a mass of 8 an ordinary impulse of 25 would give a speed of 3.125; the expected 25
    // shows that mass plays no part.
    cup->GetComponent<engine::RigidBody>()->SetMass(8.0f);
    sandbox.Step();
    cup->ApplyForce({0, 0, 1}, 5, 5);
    EXPECT_TRUE(cup->CheckCollisions());
    ExpectVec({0, 0, 25}, cup->Rb()->velocity());
}

TEST_F(ItemPhysicsTest, ALivePropShovesAnotherOnceWithThreeTimesTheImpulseAlongTheCentres) {
    ItemPhysics* thrown = MakeProp("Thrown", {0, 0, 0});
    ItemPhysics* resting = MakeProp("Resting", {3, 0, 4});
    sandbox.Step();
    thrown->SetPhysics(true);

    thrown->OnCollisionEnter(ContactWith(*resting, 2.0f));
    EXPECT_TRUE(resting->CheckCollisions());
    // The centres are {3, 0, 4} apart, a distance of 5, so the unit direction is {0.6, 0, 0.8}.
    // The impulse of 2 is tripled to 6, which gives {3.6, 0, 4.8}.
    ExpectVec(engine::Vector3{0.6f, 0, 0.8f} * 6.0f, resting->Rb()->velocity());

    // The pair has met: neither side reacts again, whichever reports the contact.
    resting->Rb()->SetVelocity({});
    thrown->Rb()->SetVelocity({});
    thrown->OnCollisionEnter(ContactWith(*resting, 2.0f));
    resting->OnCollisionEnter(ContactWith(*thrown, 2.0f));
    ExpectVec({}, resting->Rb()->velocity());
    ExpectVec({}, thrown->Rb()->velocity());
}

TEST_F(ItemPhysicsTest, OnlyALivePropReactsAndOnlyToOtherMovableProps) {
    ItemPhysics* a = MakeProp("A", {0, 0, 0});
    ItemPhysics* b = MakeProp("B", {1, 0, 0});
    engine::SceneObject* floor = sandbox.Create("Floor");
    floor->AddComponent<engine::BoxCollider>();
    sandbox.Step();

    // Frozen: a touch from anything does nothing.
    a->OnCollisionEnter(ContactWith(*b, 10.0f));
    EXPECT_FALSE(b->CheckCollisions());
    // Live against the floor, which has no item physics: nothing either.
    a->SetPhysics(true);
    a->OnCollisionEnter(ContactWith(*floor->transform(), 10.0f));
    ExpectVec({}, a->Rb()->velocity());
    // Live against itself (a hit found through its parents): ignored.
    a->OnCollisionEnter(ContactWith(*a, 10.0f));
    ExpectVec({}, a->Rb()->velocity());
}

TEST_F(ItemPhysicsTest, CoincidingCentresGiveAZeroPushButStillWakeTheOther) {
    ItemPhysics* a = MakeProp("A", {0, 0, 0});
    ItemPhysics* b = MakeProp("B", {0, 0, 0});
    sandbox.Step();
    a->SetPhysics(true);
    // Two props in the same place have no direction between them; the push has to come out as zero
    // and not as a division by zero.
    a->OnCollisionEnter(ContactWith(*b, 10.0f));
    EXPECT_TRUE(b->CheckCollisions());
    ExpectVec({}, b->Rb()->velocity());
}

TEST_F(ItemPhysicsTest, AThrownCupKnocksARestingCupAwayInTheSimulation) {
    ItemPhysics* thrown = MakeProp("Thrown", {0, 0.5f, 0});
    ItemPhysics* resting = MakeProp("Resting", {2, 0.5f, 0});
    sandbox.Step();
    thrown->ApplyForce({1, 0, 0}, 5, 1);
    // At 5 units a second the cup needs about 0.3 s to cross the 1.5 units between the two boxes,
    // so 120 steps leave ample room. Gravity is off, so it flies level.
    ASSERT_TRUE(sandbox.StepUntil([&] { return resting->CheckCollisions(); }, 120));
    sandbox.Step(2);
    EXPECT_GT(resting->Rb()->velocity().x, 0.5f);
    EXPECT_FALSE(resting->Rb()->isKinematic());
}

TEST_F(ItemPhysicsTest, AttackablePushesAlongTheUnitDirectionAndWakesEvenWithNoDirection) {
    struct Case {
        engine::Vector3 direction;
        engine::Vector3 expectedVelocity;
    };
    const Case cases[] = {
        {{3, 0, 4}, {0.6f * 20, 0, 0.8f * 20}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    float x = 0.0f;
    for (const Case& c : cases) {
        // The vases of earlier rows stay in the sandbox, so each new one is placed 10 units
        // further along.
        ItemPhysics* prop = MakeProp("Vase", {x += 10.0f, 0, 0});
        auto* attackable = prop->gameObject()->AddComponent<Attackable>();
        attackable->attackForceMultiplier = 2.0f;
        sandbox.Step();
        attackable->OnAttack(c.direction, 10.0f);
        EXPECT_TRUE(prop->CheckCollisions());
        ExpectVec(c.expectedVelocity, prop->Rb()->velocity());
    }
}

}  // namespace
