/*
 * Drives the physics components through whole scenes and reads back transforms, hook counts and
 * query results. Floor and Ball build the common objects, while a probe added to an object records
 * the contacts and triggers delivered there. Tests write to a transform or component and then
 * either step the sandbox or query at once, since a change has to reach the physics world by both
 * routes. The hooks run while the sandbox steps, so probe counts are read only after stepping.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/nav/NavGeometry.h"
#include "engine/object/Objects.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/TypeBuilder.h"
#include "support/Sandbox.h"

using namespace engine;

namespace {

// Counts the collision and trigger hooks it receives and keeps the last of each.
class PhysicsProbe : public Behaviour {
public:
    int collisionEnter = 0, collisionStay = 0, collisionExit = 0;
    int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
    Collision lastCollision;
    Ref<Collider> lastTrigger;
    Ref<Collider> destroyOnTrigger;

    void OnCollisionEnter(const Collision& c) override {
        ++collisionEnter;
        // Kept by copy because the tests look at it after the step that delivered it has ended.
        lastCollision = c;
    }
    void OnCollisionStay(const Collision&) override { ++collisionStay; }
    // Replaces the collision stored on enter, so after a separation lastCollision describes the
    // exit. Stay stores nothing, which keeps the enter's impulse readable through a long rest.
    void OnCollisionExit(const Collision& c) override {
        ++collisionExit;
        lastCollision = c;
    }
    void OnTriggerEnter(Collider& other) override {
        ++triggerEnter;
        lastTrigger = &other;
        // Destroys immediately, in the middle of event delivery, so reports still waiting in the
        // same step may involve a collider that is gone. The reference is empty unless a test sets
        // it, hence the check.
        if (destroyOnTrigger) DestroyImmediate(destroyOnTrigger->gameObject());
    }
    void OnTriggerStay(Collider&) override { ++triggerStay; }
    void OnTriggerExit(Collider& other) override {
        ++triggerExit;
        lastTrigger = &other;
    }
};

class PhysicsModuleTest : public ::testing::Test {
protected:
    test::Sandbox sandbox;

    // At 0.02 s a step, 50 steps make one second.
    void Steps(int steps) { sandbox.Step(steps, 0.02f); }

    SceneObject* Floor() {
        SceneObject* f = sandbox.Create("Floor");
        // The box is 1 high, so centring it at -0.5 puts its top face at y = 0.
        f->transform()->SetPosition({0, -0.5f, 0});
        f->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
        return f;
    }
    // The body falls unless the caller turns its gravity off. On the floor its centre comes to
    // rest at a height equal to the radius.
    SceneObject* Ball(Vector3 at, float radius = 0.25f, float mass = 1.0f) {
        SceneObject* b = sandbox.Create("Ball");
        b->transform()->SetPosition(at);
        b->AddComponent<RigidBody>()->SetMass(mass);
        b->AddComponent<SphereCollider>()->SetRadius(radius);
        return b;
    }
};

}  // namespace

HC_REGISTER_TYPE(PhysicsProbe, Behaviour)

TEST_F(PhysicsModuleTest, DynamicBodyWritesItsPoseToTheTransform) {
    Floor();
    SceneObject* ball = Ball({0, 2, 0});
    // Two seconds are ample: the drop from 2 to 0.25 takes about 0.6 s, and the rest lets the ball
    // settle until its speed is near zero.
    Steps(100);
    EXPECT_NEAR(ball->transform()->position().y, 0.25f, 0.02f);
    EXPECT_NEAR(ball->GetComponent<RigidBody>()->velocity().magnitude(), 0.0f, 0.05f);
}

// A crate whose only collider sits on a child: contacts reach the child's object and the crate's,
// once each; the floor hears of the crate's body.
TEST_F(PhysicsModuleTest, ContactCallbacksReachTheBodyObjectOfAChildCollider) {
    SceneObject* floor = Floor();
    auto* floorProbe = floor->AddComponent<PhysicsProbe>();
    SceneObject* crate = sandbox.Create("Crate");
    crate->transform()->SetPosition({0, 1, 0});
    auto* body = crate->AddComponent<RigidBody>();
    auto* crateProbe = crate->AddComponent<PhysicsProbe>();
    SceneObject* foot = sandbox.Create("Foot", crate->transform());
    // The foot's box reaches from 0.2 to 0.4 below the crate's origin, so the crate should come to
    // rest with its origin at 0.4.
    foot->transform()->SetLocalPosition({0, -0.3f, 0});
    auto* footCollider = foot->AddComponent<BoxCollider>();
    footCollider->SetSize({0.5f, 0.2f, 0.5f});
    // The collider is on the foot and the body on the crate, so each has a probe to show that both
    // objects are told.
    auto* footProbe = foot->AddComponent<PhysicsProbe>();

    Steps(60);
    EXPECT_EQ(crateProbe->collisionEnter, 1);
    EXPECT_EQ(footProbe->collisionEnter, 1);
    EXPECT_GT(crateProbe->collisionStay, 0);
    EXPECT_EQ(crateProbe->lastCollision.collider.get(), floor->GetComponent<BoxCollider>());
    EXPECT_EQ(crateProbe->lastCollision.gameObject.get(), floor);
    // The floor has a collider but no body, so the crate's report carries an empty rigidbody and
    // falls back to the floor's own transform.
    EXPECT_FALSE(crateProbe->lastCollision.rigidbody);
    EXPECT_EQ(crateProbe->lastCollision.transform.get(), floor->transform());
    ASSERT_GT(crateProbe->lastCollision.contactCount(), 0);
    // The normal depends on who receives the report: it points from the other collider towards the
    // receiver, so it is up for the crate.
    EXPECT_GT(crateProbe->lastCollision.GetContact(0).normal.y, 0.9f) << "from the floor towards the crate";
    EXPECT_EQ(crateProbe->lastCollision.GetContact(0).thisCollider.get(), footCollider);

    EXPECT_EQ(floorProbe->collisionEnter, 1);
    EXPECT_EQ(floorProbe->lastCollision.collider.get(), footCollider);
    EXPECT_EQ(floorProbe->lastCollision.rigidbody.get(), body);
    EXPECT_EQ(floorProbe->lastCollision.transform.get(), crate->transform()) << "the body's transform";
    // With a child collider the two fields differ: gameObject is the object that holds the
    // collider, while transform belongs to the body above it.
    EXPECT_EQ(floorProbe->lastCollision.gameObject.get(), foot);
    // Both probes still hold the enter report, and each sees the impulse applied to its own side,
    // so the y signs are opposite.
    EXPECT_LT(floorProbe->lastCollision.impulse.y, 0.0f) << "the floor is pushed down";
    EXPECT_GT(crateProbe->lastCollision.impulse.y, 0.0f);
    EXPECT_NEAR(crate->transform()->position().y, 0.4f, 0.02f) << "the child's box rests on the floor";
}

TEST_F(PhysicsModuleTest, ImpulseOfADroppedBallIsNearMassTimesImpactSpeed) {
    SceneObject* floor = Floor();
    auto* probe = floor->AddComponent<PhysicsProbe>();
    const float mass = 3.0f, height = 2.0f;
    // Adding the radius to the height makes the ball's lowest point fall exactly 2 m.
    Ball({0, height + 0.25f, 0}, 0.25f, mass);
    // Stepping ends at the first contact, before later bounces or resting contacts can replace the
    // recorded impulse.
    ASSERT_TRUE(sandbox.StepUntil([&] { return probe->collisionEnter > 0; }, 300, 0.02f));
    // The impact speed from 2 m is sqrt(2 * 9.81 * 2), about 6.26 m/s, so 3 kg gives about 18.8.
    // The tolerance of a quarter is about 4.7 either way.
    float expected = mass * std::sqrt(2.0f * 9.81f * height);
    EXPECT_NEAR(probe->lastCollision.impulse.magnitude(), expected, 0.25f * expected);
}

TEST_F(PhysicsModuleTest, TriggerReportsBothSidesOnceAndExactlyAtTheEdges) {
    SceneObject* zone = sandbox.Create("Zone");
    auto* zoneBox = zone->AddComponent<BoxCollider>();
    zoneBox->SetSize({2, 2, 2});
    zoneBox->SetIsTrigger(true);
    auto* zoneProbe = zone->AddComponent<PhysicsProbe>();

    SceneObject* mover = sandbox.Create("Mover");
    mover->transform()->SetPosition({-3, 0, 0});
    // The zone has no body of its own, so the mover's kinematic body is the only one in the pair.
    mover->AddComponent<RigidBody>()->SetIsKinematic(true);
    auto* moverCollider = mover->AddComponent<SphereCollider>();
    moverCollider->SetRadius(0.25f);
    auto* moverProbe = mover->AddComponent<PhysicsProbe>();

    float enterX = 0, exitX = 0;
    // The mover goes from -3 to 3 in steps of 0.1. The zone ends at 1 on each side and the sphere
    // adds 0.25, so they overlap while x is between -1.25 and 1.25.
    for (int i = 1; i <= 60; ++i) {
        mover->transform()->SetPosition({-3 + 0.1f * i, 0, 0});
        // Comparing the counts around a single step ties each hook to the position at which it
        // fired.
        int enters = zoneProbe->triggerEnter, exits = zoneProbe->triggerExit;
        Steps(1);
        if (zoneProbe->triggerEnter > enters) enterX = mover->transform()->position().x;
        if (zoneProbe->triggerExit > exits) exitX = mover->transform()->position().x;
    }
    EXPECT_EQ(zoneProbe->triggerEnter, 1);
    EXPECT_EQ(zoneProbe->triggerExit, 1);
    EXPECT_EQ(moverProbe->triggerEnter, 1);
    EXPECT_EQ(moverProbe->triggerExit, 1);
    EXPECT_EQ(zoneProbe->lastTrigger.get(), moverCollider);
    EXPECT_EQ(moverProbe->lastTrigger.get(), zoneBox);
    // The first overlapping position is -1.2, at i = 18. The bound allows one 0.1 step of
    // lateness, and the next check allows none of being early.
    EXPECT_NEAR(enterX, -1.25f, 0.1f + 1e-3f);
    EXPECT_GE(enterX, -1.25f - 1e-3f);
    // The last overlapping position is 1.2, so the exit belongs to the step at 1.3, again less
    // than one step past the edge.
    EXPECT_NEAR(exitX, 1.25f, 0.1f + 1e-3f);
    EXPECT_GT(exitX, 1.25f - 1e-3f);
    // About 25 positions lie inside the zone, so a stay count above 10 shows that the hook repeats
    // while the overlap lasts.
    EXPECT_GT(zoneProbe->triggerStay, 10);
    EXPECT_EQ(zoneProbe->collisionEnter, 0);
}

TEST_F(PhysicsModuleTest, QueriesSeeTransformsWrittenSinceTheLastStep) {
    SceneObject* ball = Ball({0, 0, 0});
    ball->GetComponent<RigidBody>()->SetUseGravity(false);
    SceneObject* wall = sandbox.Create("Wall");
    wall->AddComponent<BoxCollider>();
    Steps(1);
    // Both objects are moved after the step and queried before the next one, so the rays can only
    // hit if the query itself brings the new transforms in.
    ball->transform()->SetPosition({10, 0, 0});
    wall->transform()->SetPosition({0, 0, 10});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({10, 5, 0}, Vector3::down(), hit, 10));
    EXPECT_EQ(hit.collider.get(), ball->GetComponent<SphereCollider>());
    EXPECT_EQ(hit.rigidbody.get(), ball->GetComponent<RigidBody>());
    EXPECT_EQ(hit.transform.get(), ball->transform());
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), hit));
    EXPECT_EQ(hit.collider.get(), wall->GetComponent<BoxCollider>());
    // The wall is a unit box centred at z = 10, so its near face is at 9.5.
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    // Scale reaches the shape too.
    wall->transform()->SetLocalScale({1, 1, 4});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), hit));
    // Scaling z by 4 makes the half depth 2, which moves the near face from 9.5 to 8.
    EXPECT_NEAR(hit.distance, 8.0f, 1e-3f);
    // The body keeps the teleported pose through the next step.
    Steps(1);
    EXPECT_NEAR(ball->transform()->position().x, 10.0f, 1e-4f);
}

// Queries bring in only what was written since the last one: a write to a parent moves the
// colliders below it, a layer or size change is seen, and nothing else is looked at.
TEST_F(PhysicsModuleTest, QueriesSeeWritesToParentsLayersAndShapesBelowThem) {
    SceneObject* rig = sandbox.Create("Rig");
    SceneObject* arm = sandbox.Create("Arm", rig->transform());
    SceneObject* hand = sandbox.Create("Hand", arm->transform());
    hand->transform()->SetLocalPosition({0, 0, 3});
    auto* box = hand->AddComponent<BoxCollider>();
    RaycastHit hit;
    // This first query puts the box into the world at z = 3. Without it, the later writes would be
    // covered by the first sync and would not show that an already known collider is updated.
    ASSERT_TRUE(Physics::Raycast({0, 5, 3}, Vector3::down(), hit, 10));
    EXPECT_EQ(hit.collider.get(), box);
    // Only the rig is written to; the hand two levels down must still be treated as changed.
    rig->transform()->SetPosition({4, 0, 0});
    EXPECT_FALSE(Physics::Raycast({0, 5, 3}, Vector3::down(), 10)) << "the grandparent's move carries it";
    ASSERT_TRUE(Physics::Raycast({4, 5, 3}, Vector3::down(), hit, 10));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    hand->SetLayer(9);
    // This mask is every layer but 9, so the miss shows the new layer was seen, while the box
    // itself has not moved.
    EXPECT_FALSE(Physics::Raycast({4, 5, 3}, Vector3::down(), 10, ~(1 << 9)));
    box->SetSize({1, 3, 1});
    ASSERT_TRUE(Physics::Raycast({4, 5, 3}, Vector3::down(), hit, 10, 1 << 9));
    // A height of 3 puts the top at 1.5, and 5 - 1.5 gives 3.5.
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
    // A body is filtered by its colliders' layers before any shape test, and still found on its own.
    SceneObject* ball = Ball({0, 0, 0});
    ball->GetComponent<RigidBody>()->SetUseGravity(false);
    ball->SetLayer(11);
    Steps(1);
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 0.5f, 1 << 10).empty());
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.5f, 1 << 11).size(), 1u);
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 0}, 0.5f, ~(1 << 11)));
}

// An unmoved kinematic prop sleeps; moving it wakes it, and it still pushes what it meets.
TEST_F(PhysicsModuleTest, IdleKinematicPropSleepsAndWakesWhenMoved) {
    Floor();
    SceneObject* paddle = sandbox.Create("Paddle");
    paddle->transform()->SetPosition({-1, 0.5f, 0});
    auto* rb = paddle->AddComponent<RigidBody>();
    rb->SetIsKinematic(true);
    paddle->AddComponent<BoxCollider>()->SetSize({0.2f, 1, 1});
    // The paddle's transform is left alone for these steps, which is what lets its body fall
    // asleep.
    Steps(3);
    EXPECT_TRUE(rb->IsSleeping()) << "left where it is";
    SceneObject* ball = Ball({0, 0.25f, 0});
    Steps(20);
    // Each step moves the paddle 0.05. Its front face is 0.1 ahead of its centre, so it reaches
    // the ball's edge at x = -0.25 when i is 13 and ends at 0.6.
    for (int i = 1; i <= 30; ++i) {
        paddle->transform()->SetPosition({-1 + 0.05f * i, 0.5f, 0});
        Steps(1);
        EXPECT_FALSE(rb->IsSleeping()) << i;
    }
    EXPECT_GT(ball->transform()->position().x, 0.5f) << "woken, it pushes the ball";
    // Two steps without a transform write are enough for it to sleep again.
    Steps(2);
    EXPECT_TRUE(rb->IsSleeping());
    RaycastHit hit;
    // The ray comes down at x = 0.5, through the paddle's final centre, while the ball has been
    // pushed ahead of it.
    ASSERT_TRUE(
        Physics::Raycast({0.5f, 5, 0}, Vector3::down(), hit, 10, ~0, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.rigidbody.get(), rb) << "asleep, it is still found where it stopped";
}

TEST_F(PhysicsModuleTest, DeactivatedOrDisabledCollidersLeaveTheWorld) {
    SceneObject* wall = sandbox.Create("Wall");
    wall->transform()->SetPosition({0, 0, 3});
    auto* box = wall->AddComponent<BoxCollider>();
    // There is no step until the end of the test, so each change of state has to reach the world
    // through the query that follows it.
    EXPECT_TRUE(Physics::Raycast({}, Vector3::forward()));
    wall->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({}, Vector3::forward()));
    wall->SetActive(true);
    EXPECT_TRUE(Physics::Raycast({}, Vector3::forward()));
    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({}, Vector3::forward()));
    // The box is enabled again before it is destroyed, so that the last miss is due to the
    // destruction and not to the earlier disabling.
    box->SetEnabled(true);
    DestroyImmediate(box);
    EXPECT_FALSE(Physics::Raycast({}, Vector3::forward()));
    // Stepping on after the removal checks that the world can still run without the collider.
    Steps(2);
}

TEST_F(PhysicsModuleTest, AddingOrRemovingABodyRebindsItsColliders) {
    Floor();
    SceneObject* crate = sandbox.Create("Crate");
    crate->transform()->SetPosition({0, 3, 0});
    auto* box = crate->AddComponent<BoxCollider>();
    Steps(10);
    EXPECT_NEAR(crate->transform()->position().y, 3.0f, 1e-5f) << "a still collider";
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    auto* body = crate->AddComponent<RigidBody>();
    // In 0.2 s the crate falls only about 0.2 m, so it is still well above the floor when its body
    // is removed.
    Steps(10);
    EXPECT_EQ(box->attachedRigidbody(), body);
    EXPECT_LT(crate->transform()->position().y, 3.0f);
    DestroyImmediate(body);
    // The height is read after the body is gone, so any further movement would have to come from a
    // body left behind in the world.
    float y = crate->transform()->position().y;
    Steps(10);
    EXPECT_NEAR(crate->transform()->position().y, y, 1e-5f);
    RaycastHit hit;
    // The box must outlive the body it was attached to and go back to being a collider without
    // one, at the height where the fall stopped.
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::down(), hit));
    EXPECT_EQ(hit.collider.get(), box) << "still there, standing still";
    EXPECT_FALSE(hit.rigidbody);
}

TEST_F(PhysicsModuleTest, KinematicBodyFollowingItsTransformPushesAndFreezingAStepWorks) {
    Floor();
    SceneObject* ball = Ball({0, 0.25f, 0});
    SceneObject* paddle = sandbox.Create("Paddle");
    paddle->transform()->SetPosition({-1, 0.5f, 0});
    paddle->AddComponent<RigidBody>()->SetIsKinematic(true);
    paddle->AddComponent<BoxCollider>()->SetSize({0.2f, 1, 1});
    for (int i = 1; i <= 30; ++i) {
        paddle->transform()->SetPosition({-1 + 0.05f * i, 0.5f, 0});
        Steps(1);
    }
    EXPECT_GT(ball->transform()->position().x, 0.5f);
    // The paddle covers 0.05 in 0.02 s, which is 2.5 m/s. Contact with a moving body passes speed
    // on to the ball; jumping from place to place would at most push it out of the overlap.
    EXPECT_GT(ball->GetComponent<RigidBody>()->velocity().x, 1.0f) << "swept, not teleported";

    // Freezing a live prop mid-flight and carrying it, then letting it go where it was carried.
    auto* rb = ball->GetComponent<RigidBody>();
    // The ball is still rolling here. Once kinematic it must follow its transform and neither
    // drift with its old velocity nor fall.
    rb->SetIsKinematic(true);
    ball->transform()->SetPosition({5, 3, 5});
    Steps(5);
    // The comparison is exact because the transform is the source of the pose, so five steps may
    // not alter it even by rounding.
    EXPECT_EQ(ball->transform()->position(), (Vector3{5, 3, 5}));
    rb->SetIsKinematic(false);
    Steps(1);
    EXPECT_NEAR(ball->transform()->position().x, 5.0f, 0.05f);
    // One step of gravity lowers the ball by only a few millimetres, which is enough to show it is
    // dynamic again and starts from the carried place.
    EXPECT_LT(ball->transform()->position().y, 3.0f);
}

TEST_F(PhysicsModuleTest, LayersComeFromTheObject) {
    SceneObject* wall = sandbox.Create("Wall");
    wall->transform()->SetPosition({0, 0, 3});
    wall->AddComponent<BoxCollider>();
    wall->SetLayer(9);
    // The distance is spelled out only because the mask comes after it in the argument list.
    EXPECT_FALSE(Physics::Raycast({}, Vector3::forward(), Physics::kInfinity, ~(1 << 9)));
    EXPECT_TRUE(Physics::Raycast({}, Vector3::forward(), Physics::kInfinity, 1 << 9));
    wall->SetLayer(2);
    EXPECT_FALSE(Physics::Raycast({}, Vector3::forward())) << "the default mask skips Ignore Raycast";
    // The wall is now on layer 2. An overlap with no mask given still finds it, so the default
    // that leaves this layer out belongs to the ray and not to the overlap.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 3}, 0.1f).size(), 1u);

    // Layer pairs switched off let bodies fall through.
    Physics::IgnoreLayerCollision(0, 9);
    SceneObject* floor = Floor();
    floor->SetLayer(9);
    SceneObject* ball = Ball({0, 1, 0});
    // One second of free fall from y = 1 ends near -3.9; a ball held by the floor would stop at
    // 0.25.
    Steps(50);
    EXPECT_LT(ball->transform()->position().y, -1.0f);
    // The pair was set as 0, 9 and is asked for as 9, 0, because the setting has no order.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 0));
}

TEST_F(PhysicsModuleTest, IgnoreCollisionBetweenTwoColliders) {
    SceneObject* floor = Floor();
    SceneObject* ball = Ball({0, 1, 0});
    // This switches off one pair of colliders, not their layers: both objects stay on the same
    // default layer.
    Physics::IgnoreCollision(ball->GetComponent<Collider>(), floor->GetComponent<Collider>());
    // Asked with the two swapped, since the pair has no order either.
    EXPECT_TRUE(Physics::GetIgnoreCollision(floor->GetComponent<Collider>(), ball->GetComponent<Collider>()));
    Steps(50);
    EXPECT_LT(ball->transform()->position().y, -1.0f);
}

TEST_F(PhysicsModuleTest, CollidersDestroyedInACallbackAreNotReportedAfterwards) {
    SceneObject* zone = sandbox.Create("Zone");
    auto* zoneBox = zone->AddComponent<BoxCollider>();
    zoneBox->SetSize({4, 4, 4});
    zoneBox->SetIsTrigger(true);
    auto* zoneProbe = zone->AddComponent<PhysicsProbe>();
    std::vector<SceneObject*> balls;
    for (int i = 0; i < 3; ++i) {
        // The centres are at -0.5, 0 and 0.5, all well inside the zone, so the three overlaps
        // begin in the same step.
        balls.push_back(Ball({-0.5f + 0.5f * i, 0, 0}));
        balls.back()->GetComponent<RigidBody>()->SetUseGravity(false);
    }
    // The zone's first report destroys the last ball at once.
    zoneProbe->destroyOnTrigger = balls[2]->GetComponent<Collider>();
    Steps(1);
    // The first report is for one of the two balls that survive, and the destroyed ball's own
    // report is then dropped, leaving 2. This relies on the last ball not being reported first,
    // which would make the count 3.
    EXPECT_EQ(zoneProbe->triggerEnter, 2);
    Steps(3);
    // The destroyed ball does not produce an exit either, and the other two never leave the zone.
    EXPECT_EQ(zoneProbe->triggerExit, 0);
}

TEST_F(PhysicsModuleTest, ScenesAuthorBodiesCollidersAndJoints) {
    // The limb's joint anchor is 0.5 above its centre at 3.5, which is the anchor body's position
    // at y = 4, so the joint starts without strain. The connected body is given by object name and
    // component type.
    sandbox.LoadSceneJson(R"({"objects": [
        {"name": "Anchor", "transform": {"position": [0, 4, 0]},
         "components": [{"type": "RigidBody", "isKinematic": true}, {"type": "SphereCollider", "radius": 0.1}]},
        {"name": "Limb", "transform": {"position": [0, 3.5, 0]},
         "components": [
            {"type": "RigidBody", "mass": 2.5, "drag": 0.5, "angularDrag": 1, "useGravity": true,
             "constraints": 0, "collisionDetectionMode": "ContinuousDynamic"},
            {"type": "CapsuleCollider", "radius": 0.1, "height": 1, "direction": 1, "center": [0, 0, 0]},
            {"type": "CharacterJoint", "connectedBody": {"ref": "Anchor", "component": "RigidBody"},
             "anchor": [0, 0.5, 0], "axis": [0, -1, 0], "swingAxis": [0, 0, 1], "swing1Limit": 30,
             "swing2Limit": 30}]},
        {"name": "Table", "layer": 8,
         "components": [{"type": "BoxCollider", "size": [2, 1, 1], "center": [0, 0.5, 0],
                         "isTrigger": false, "navigationStatic": true}]},
        {"name": "Shelf", "components": [{"type": "MeshCollider", "convex": true,
            "vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0], [0, 0, 1]], "triangles": [0, 1, 2, 0, 2, 3, 0, 3, 1, 1, 3, 2]}]}
    ]})");
    auto* limb = SceneObject::Find("Limb");
    ASSERT_NE(limb, nullptr);
    auto* rb = limb->GetComponent<RigidBody>();
    EXPECT_FLOAT_EQ(rb->mass(), 2.5f);
    EXPECT_FLOAT_EQ(rb->drag(), 0.5f);
    EXPECT_EQ(rb->collisionDetectionMode(), CollisionDetectionMode::ContinuousDynamic);
    auto* table = SceneObject::Find("Table")->GetComponent<BoxCollider>();
    EXPECT_EQ(table->size(), (Vector3{2, 1, 1}));
    EXPECT_TRUE(table->navigationStatic());
    EXPECT_TRUE(table->contributesToNavMesh());
    NavGeometry nav;
    table->CollectNavGeometry(nav);
    // A box has six faces of two triangles each.
    EXPECT_EQ(nav.triangleCount(), 12);

    // A velocity change ignores the mass, so the limb of 2.5 kg gets the full 10 m/s sideways, a
    // hard pull on the joint.
    limb->GetComponent<RigidBody>()->AddForce({10, 0, 0}, ForceMode::VelocityChange);
    Steps(50);
    EXPECT_TRUE(limb->GetComponent<CharacterJoint>()->isConnected());
    // This is the joint's anchor point on the limb, taken to world space; it has to stay at the
    // anchor body however the limb swings.
    Vector3 top = limb->transform()->TransformPoint({0, 0.5f, 0});
    EXPECT_LT(Vector3::Distance(top, {0, 4, 0}), 0.1f) << "hangs from its anchor";
    // The table's top face is at 1 m, on layer 8.
    RaycastHit hit;
    // The table is 2 wide, so x = 0.9 is just inside its edge at 1. The mask leaves out the
    // swinging limb, which is on another layer.
    ASSERT_TRUE(Physics::Raycast({0.9f, 5, 0}, Vector3::down(), hit, 10, 1 << 8));
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f);
    EXPECT_TRUE(Physics::CheckSphere({0.2f, 0.2f, 0.2f}, 0.05f)) << "inside the convex shelf";

    // Losing the connected body frees the limb; it is not pinned to the world instead.
    DestroyImmediate(SceneObject::Find("Anchor"));
    Steps(30);
    EXPECT_FALSE(limb->GetComponent<CharacterJoint>()->isConnected());
    EXPECT_LT(limb->transform()->position().y, 3.0f);
}

TEST_F(PhysicsModuleTest, ProjectSettingsSetGravityAndLayerPairs) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time from sharing a folder.
    fs::path dir = fs::temp_directory_path() / ("hc_physics_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the sandbox reads the file.
    std::ofstream(dir / "project.json") << R"({"layers": ["Default", "", "Ignore Raycast", "", "", "", "", "",
        "Ground", "Player"], "physics": {"gravity": [0, -5, 0], "ignoreLayerCollisions": [["Ground", "Player"]]}})";
    {
        // The inner scope ends this sandbox before its asset folder is deleted.
        test::Sandbox s({.assetsDir = dir.string()});
        EXPECT_EQ(Physics::gravity(), (Vector3{0, -5, 0}));
        // Layer names map to their place in the list: counting from 0, Ground is entry 8 and
        // Player is entry 9.
        EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 9));
        EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 9));
    }
    fs::remove_all(dir);
}
