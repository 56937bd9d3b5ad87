/*
 * Checks how the physics world moves bodies: pushes, drag, gravity, sleeping, constraints,
 * kinematic motion, continuous detection, joints and stale ids. Most tests use the fixture's world
 * and advance it in fixed steps of kDt, 0.02 s; tests that loop over cases build a new world per
 * case so that nothing carries over. A typical test creates a body, attaches a collider, pushes
 * the body, steps, and compares the pose or velocity with a value worked out by hand. Some read
 * the velocity straight after a push, because velocity changes and impulses act without waiting
 * for a step.
 */
#include <cmath>
#include <functional>
#include <string>

#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::test {
namespace {

class PhysicsBodies : public PhysicsFixture {};

// Each push and our drag law against its closed form over N steps, gravity off, mass 2.
struct FormulaCase {
    const char* name;
    float drag;
    // Needed for the Force and Acceleration modes, whose effect lasts a single step; a push that
    // must keep acting is applied again before the next one. Null means there is none.
    std::function<void(PhysicsWorld&, BodyId)> everyStep;  // before each step
    std::function<void(PhysicsWorld&, BodyId)> once;       // before the first step
    // Must also hold for k below n, since the test sums it over the steps to predict the position.
    std::function<float(int)> expectedVx;                  // after n steps
};

TEST_F(PhysicsBodies, PushesAndDragMatchTheirFormulas) {
    const float m = 2.0f, dt = kDt;
    const int n = 25;
    FormulaCase cases[] = {
        {"Force", 0.0f,
         [](PhysicsWorld& w, BodyId b) {
             w.AddForce(b, {4, 0, 0}, ForceMode::Force);
         },
         nullptr, [=](int k) { return k * 4.0f / m * dt; }},
        {"Acceleration", 0.0f,
         [](PhysicsWorld& w, BodyId b) {
             w.AddForce(b, {4, 0, 0}, ForceMode::Acceleration);
         },
         nullptr, [=](int k) { return k * 4.0f * dt; }},
        {"Impulse", 0.0f, nullptr,
         [](PhysicsWorld& w, BodyId b) {
             w.AddForce(b, {4, 0, 0}, ForceMode::Impulse);
         },
         [=](int) { return 4.0f / m; }},
        {"VelocityChange", 0.0f, nullptr,
         [](PhysicsWorld& w, BodyId b) {
             w.AddForce(b, {4, 0, 0}, ForceMode::VelocityChange);
         },
         [=](int) { return 4.0f; }},
        {"Drag", 0.5f, nullptr,
         [](PhysicsWorld& w, BodyId b) {
             w.SetVelocity(b, {4, 0, 0});
         },
         [=](int k) { return 4.0f * std::pow(1.0f - 0.5f * dt, static_cast<float>(k)); }},
        {"DragAboveOneStopsAtOnce", 80.0f, nullptr,
         [](PhysicsWorld& w, BodyId b) {
             w.SetVelocity(b, {4, 0, 0});
         },
         [=](int) { return 0.0f; }},
        {"ForceWithDrag", 2.0f,
         [](PhysicsWorld& w, BodyId b) {
             w.AddForce(b, {4, 0, 0}, ForceMode::Force);
         },
         nullptr,
         [=](int k) {
             float v = 0;
             // The order matters: the push is added first and drag then scales the sum. The first
             // step gives 0.04 * 0.96 = 0.0384 m/s, the second (0.0384 + 0.04) * 0.96 = 0.0753
             // m/s.
             for (int i = 0; i < k; ++i) v = (v + 4.0f / m * dt) * (1.0f - 2.0f * dt);
             return v;
         }},
    };
    for (const FormulaCase& c : cases) {
        PhysicsWorld w;
        BodyDesc bd;
        bd.mass = m;
        bd.useGravity = false;
        bd.drag = c.drag;
        BodyId b = w.CreateBody(bd);
        w.CreateCollider(Sphere(0.5f), b);
        // A null entry in the table becomes an empty std::function, and calling one throws, hence
        // the test here and in the loop.
        if (c.once) c.once(w, b);
        float x = 0.0f;
        for (int k = 1; k <= n; ++k) {
            if (c.everyStep) c.everyStep(w, b);
            w.Step(dt);
            // Uses the velocity after the step, matching an integrator that updates velocity first
            // and position second. For the Force case the sum is 0.26 m; using the velocity before
            // each step would give 0.24 m, well outside the tolerance.
            x += c.expectedVx(k) * dt;
        }
        EXPECT_NEAR(w.GetVelocity(b).x, c.expectedVx(n), 1e-4f) << c.name;
        EXPECT_NEAR(w.GetBodyPosition(b).x, x, 1e-3f) << c.name;
    }
}

TEST_F(PhysicsBodies, AngularDragAndTorqueModes) {
    BodyDesc bd;
    bd.useGravity = false;
    bd.angularDrag = 1.0f;
    BodyId b = world.CreateBody(bd);
    world.CreateCollider(Sphere(0.5f), b);
    world.SetAngularVelocity(b, {0, 3, 0});
    Steps(10);
    // Angular drag follows the same per-step law as linear drag: 3 * 0.98^10 is about 2.45 rad/s.
    EXPECT_NEAR(world.GetAngularVelocity(b).y, 3.0f * std::pow(1.0f - kDt, 10.0f), 1e-4f);

    world.SetAngularDrag(b, 0.0f);
    world.SetAngularVelocity(b, {});
    world.AddTorque(b, {0, 0, 2}, ForceMode::VelocityChange);
    EXPECT_NEAR(world.GetAngularVelocity(b).z, 2.0f, 1e-5f);

    // A push off the centre turns the body; one through the centre does not.
    world.SetAngularVelocity(b, {});
    world.AddForceAtPosition(b, {0, 0, 1}, world.GetBodyPosition(b), ForceMode::Impulse);
    EXPECT_NEAR(world.GetAngularVelocity(b).magnitude(), 0.0f, 1e-5f);
    world.AddForceAtPosition(b, {0, 0, 1}, world.GetBodyPosition(b) + Vector3{0.5f, 0, 0},
                             ForceMode::Impulse);
    // The lever arm (0.5, 0, 0) crossed with the impulse (0, 0, 1) gives (0, -0.5, 0), so the spin
    // about y is negative.
    EXPECT_LT(world.GetAngularVelocity(b).y, -0.1f);
}

// The blast sits at the origin with radius 4, and its strength falls linearly as 1 - distance / 4:
// 0.75 at 1 m, 0.25 at 3 m and nothing at 5 m. Distance is taken to the body's centre, since
// measuring to the surface of the 0.1 m sphere would give 7.75 instead of 7.5 for the near body.
TEST_F(PhysicsBodies, ExplosionFallsOffWithDistance) {
    BodyDesc bd;
    bd.useGravity = false;
    bd.position = {1, 0, 0};
    BodyId near = world.CreateBody(bd);
    world.CreateCollider(Sphere(0.1f), near);
    bd.position = {3, 0, 0};
    BodyId far = world.CreateBody(bd);
    world.CreateCollider(Sphere(0.1f), far);
    bd.position = {5, 0, 0};
    BodyId outside = world.CreateBody(bd);
    world.CreateCollider(Sphere(0.1f), outside);
    for (BodyId id : {near, far, outside})
        world.AddExplosionForce(id, 10, {}, 4, 0, ForceMode::VelocityChange);
    EXPECT_NEAR(world.GetVelocity(near).x, 10.0f * 0.75f, 1e-4f);
    EXPECT_NEAR(world.GetVelocity(far).x, 10.0f * 0.25f, 1e-4f);
    EXPECT_EQ(world.GetVelocity(outside), Vector3{});
}

// A body put to sleep ignores nothing we ask of it: each push wakes it.
TEST_F(PhysicsBodies, SleepingBodyStillTakesEveryPush) {
    struct Case {
        const char* name;
        std::function<void(PhysicsWorld&, BodyId)> push;
    } cases[] = {
        {"SetVelocity",
         [](PhysicsWorld& w, BodyId b) {
             w.SetVelocity(b, {1, 0, 0});
         }},
        {"VelocityChange",
         [](PhysicsWorld& w, BodyId b) {
             w.AddForce(b, {1, 0, 0}, ForceMode::VelocityChange);
         }},
        {"Impulse",
         [](PhysicsWorld& w, BodyId b) {
             w.AddForce(b, {1, 0, 0}, ForceMode::Impulse);
         }},
        {"Force",
         [](PhysicsWorld& w, BodyId b) {
             // A force of 50 over one 0.02 s step delivers an impulse of 1, the same as the
             // Impulse case above.
             w.AddForce(b, {50, 0, 0}, ForceMode::Force);
         }},
        {"Torque",
         [](PhysicsWorld& w, BodyId b) {
             w.AddTorque(b, {0, 1, 0}, ForceMode::VelocityChange);
         }},
    };
    for (const Case& c : cases) {
        PhysicsWorld w;
        w.CreateCollider(Box({10, 1, 10}, {0, -0.5f, 0}));
        BodyDesc bd;
        bd.position = {0, 0.5f, 0};
        BodyId b = w.CreateBody(bd);
        w.CreateCollider(Box({1, 1, 1}), b);
        // Lets the box settle on the floor before it is put to sleep, so that later movement comes
        // from the push.
        for (int i = 0; i < 10; ++i) w.Step(kDt);
        w.Sleep(b);
        w.Step(kDt);
        // Confirms that sleep survives a step with no push; otherwise being awake later would
        // prove nothing. A failure here ends the test, including the remaining cases.
        ASSERT_TRUE(w.IsSleeping(b)) << c.name;
        Vector3 before = w.GetBodyPosition(b);
        Quaternion turn = w.GetBodyRotation(b);
        c.push(w, b);
        w.Step(kDt);
        EXPECT_FALSE(w.IsSleeping(b)) << c.name;
        // Either kind of motion counts, because the torque case turns the box in place. At 1 rad/s
        // one step turns it about 1.1 degrees, well above the 0.1 limit.
        bool moved = Vector3::Distance(before, w.GetBodyPosition(b)) > 1e-3f ||
                     Quaternion::Angle(turn, w.GetBodyRotation(b)) > 0.1f;
        EXPECT_TRUE(moved) << c.name;
    }
}

TEST_F(PhysicsBodies, RestingBodyFallsAsleepAndWakesWhenHit) {
    AddFloor();
    BodyId box = AddBody({0, 0.5f, 0}, Box({1, 1, 1}));
    Steps(200);
    EXPECT_TRUE(world.IsSleeping(box));
    BodyId ball = AddBody({0, 3, 0}, Sphere(0.3f));
    (void)ball;
    // The ball has 1.7 m to fall to the box top, which takes about 0.59 s or 30 steps. Forty steps
    // cover the hit while leaving the box little time to fall asleep again.
    Steps(40);
    EXPECT_FALSE(world.IsSleeping(box));
}

TEST_F(PhysicsBodies, FreezeConstraintsHoldAxes) {
    BodyDesc bd;
    bd.position = {0, 5, 0};
    // With y frozen, both gravity and the upward part of the push below must have no effect, while
    // x stays free.
    bd.constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;
    BodyId b = world.CreateBody(bd);
    world.CreateCollider(Box({1, 1, 1}), b);
    world.AddForce(b, {1, 1, 0}, ForceMode::VelocityChange);
    world.AddTorque(b, {0, 5, 0}, ForceMode::VelocityChange);
    Steps(20);
    EXPECT_NEAR(world.GetBodyPosition(b).y, 5.0f, 1e-4f);
    // 1 m/s over 20 steps is 0.4 m, so the limit leaves some slack.
    EXPECT_GT(world.GetBodyPosition(b).x, 0.3f);
    EXPECT_EQ(world.GetBodyRotation(b), Quaternion::identity());
    world.SetConstraints(b, RigidbodyConstraints::None);
    Steps(5);
    EXPECT_LT(world.GetBodyPosition(b).y, 5.0f);
}

TEST_F(PhysicsBodies, GravitySwitchAndKinematicBodiesHoldStill) {
    BodyDesc bd;
    bd.position = {0, 5, 0};
    BodyId b = world.CreateBody(bd);
    world.CreateCollider(Sphere(0.5f), b);
    Steps(10);
    EXPECT_NEAR(world.GetVelocity(b).y, -9.81f * kDt * 10, 1e-3f);
    world.SetUseGravity(b, false);
    // With gravity off and nothing touching the body, the velocity must stay exactly as it was.
    Vector3 v = world.GetVelocity(b);
    Steps(10);
    EXPECT_EQ(world.GetVelocity(b), v);
    world.SetKinematic(b, true);
    Vector3 p = world.GetBodyPosition(b);
    // A kinematic body must ignore this push and not store it either: after the switch back to
    // dynamic, a kept 100 m/s upward would fail the final check for downward velocity.
    world.AddForce(b, {0, 100, 0}, ForceMode::VelocityChange);
    Steps(10);
    EXPECT_EQ(world.GetBodyPosition(b), p);
    world.SetKinematic(b, false);
    world.SetUseGravity(b, true);
    Steps(1);
    EXPECT_LT(world.GetVelocity(b).y, 0.0f);
}

TEST_F(PhysicsBodies, KinematicMovePushesButTeleportDoesNot) {
    AddFloor();
    BodyId ball = AddBody({0, 0.25f, 0}, Sphere(0.25f));
    BodyDesc bd;
    bd.isKinematic = true;
    bd.position = {-1, 0.5f, 0};
    BodyId pusher = world.CreateBody(bd);
    world.CreateCollider(Box({0.2f, 1, 1}), pusher);
    for (int i = 1; i <= 30; ++i) {
        // Moves 0.05 m per step, which the solver sees as 2.5 m/s. That implied velocity is what
        // carries over to the ball.
        world.MovePosition(pusher, {-1 + 0.05f * i, 0.5f, 0});
        world.Step(kDt);
    }
    EXPECT_NEAR(world.GetBodyPosition(pusher).x, 0.5f, 1e-4f);
    // The pusher's front face ends at x = 0.6, so a ball that had been left behind or passed
    // through would fail this.
    EXPECT_GT(world.GetBodyPosition(ball).x, 0.5f) << "the moving kinematic body shoves the ball";
    EXPECT_GT(world.GetVelocity(ball).x, 1.0f);

    // Setting the pose jumps 4.5 m. Treated as motion over one step, that would be 225 m/s, so the
    // velocity must read zero instead.
    world.SetBodyPose(pusher, {5, 0.5f, 0}, {});
    world.Step(kDt);
    EXPECT_EQ(world.GetVelocity(pusher), Vector3{}) << "a teleport implies no velocity";
}

TEST_F(PhysicsBodies, ContinuousDetectionStopsAFastBodyAtAThinWall) {
    // The discrete run is the control: it must tunnel through, which proves that the setup is fast
    // enough to need continuous detection.
    for (bool ccd : {false, true}) {
        PhysicsWorld w;
        w.CreateCollider(Box({0.05f, 4, 4}, {0, 0, 0}));
        BodyDesc bd;
        bd.position = {-2, 0, 0};
        bd.useGravity = false;
        bd.collisionDetectionMode =
            ccd ? CollisionDetectionMode::ContinuousDynamic : CollisionDetectionMode::Discrete;
        BodyId b = w.CreateBody(bd);
        w.CreateCollider(Sphere(0.05f), b);
        // 150 m/s is 3 m per step, so the first discrete step goes from x = -2 to x = 1 and never
        // overlaps the 0.05 m wall.
        w.SetVelocity(b, {150, 0, 0});
        for (int i = 0; i < 10; ++i) w.Step(kDt);
        EXPECT_EQ(w.GetBodyPosition(b).x < 0.0f, ccd) << (ccd ? "continuous" : "discrete");
    }
}

TEST_F(PhysicsBodies, CentreOfMassFollowsAnOffsetCollider) {
    BodyDesc bd;
    bd.position = {1, 2, 3};
    bd.useGravity = false;
    BodyId b = world.CreateBody(bd);
    world.CreateCollider(Box({1, 1, 1}, {0, 0.5f, 0}), b);
    // The collider's offset of 0.5 moves the centre of mass up from the body's origin, while the
    // origin itself stays put.
    EXPECT_EQ(world.GetWorldCenterOfMass(b), (Vector3{1, 2.5f, 3}));
    EXPECT_EQ(world.GetBodyPosition(b), (Vector3{1, 2, 3}));
    // Spinning about the centre of mass moves the body's origin, but not the centre.
    world.SetAngularVelocity(b, {0, 0, 3});
    Steps(10);
    EXPECT_EQ(world.GetWorldCenterOfMass(b), (Vector3{1, 2.5f, 3}));
    // About 0.6 rad of turn, with the origin 0.5 m from the centre, moves the origin by roughly
    // 0.3 m.
    EXPECT_GT(Vector3::Distance(world.GetBodyPosition(b), {1, 2, 3}), 0.1f);
}

TEST_F(PhysicsBodies, StaleIdsAreHarmless) {
    BodyId b = AddBody({}, Sphere(0.5f));
    ColliderId c = world.CreateCollider(Box({1, 1, 1}));
    world.DestroyBody(b);
    world.DestroyCollider(c);
    // Writes through a dead id must do nothing, and the read below returns a zero vector.
    world.SetVelocity(b, {1, 1, 1});
    world.SetColliderEnabled(c, false);
    EXPECT_FALSE(world.IsValid(b));
    EXPECT_FALSE(world.IsValid(c));
    EXPECT_EQ(world.GetVelocity(b), Vector3{});
    // A new body in the recycled slot is not reachable through the old id.
    BodyId again = AddBody({}, Sphere(0.5f));
    // Makes sure that the slot really was reused. The old and new ids share an index here, so the
    // checks below depend on the world telling them apart by something else.
    EXPECT_EQ(again.index, b.index);
    world.SetVelocity(b, {5, 0, 0});
    EXPECT_EQ(world.GetVelocity(again), Vector3{});
    Steps(2);
}

// Destroying the body detaches its collider instead of removing it. The collider keeps its world
// place at x = 4, has no body, and is still found by a raycast, which meets its top face 4.5 m
// down.
TEST_F(PhysicsBodies, DestroyingABodyLeavesItsCollidersStaticInPlace) {
    BodyDesc bd;
    bd.position = {4, 0, 0};
    BodyId b = world.CreateBody(bd);
    ColliderId c = world.CreateCollider(Box({1, 1, 1}), b);
    world.DestroyBody(b);
    EXPECT_TRUE(world.IsValid(c));
    EXPECT_FALSE(world.GetColliderBody(c));
    auto hit = world.Raycast({4, 5, 0}, Vector3::down(), 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, c);
    Steps(3);
}

TEST_F(PhysicsBodies, ConeTwistJointHoldsTheAnchorAndLimitsTheSwing) {
    // A limb hanging from a fixed anchor, then pushed hard sideways.
    BodyDesc bd;
    bd.position = {0, 4, 0};
    bd.isKinematic = true;
    BodyId root = world.CreateBody(bd);
    world.CreateCollider(Sphere(0.1f), root);
    bd.isKinematic = false;
    bd.position = {0, 3.5f, 0};
    BodyId limb = world.CreateBody(bd);
    world.CreateCollider(Box({0.1f, 1, 0.1f}), limb);
    ConeTwistJointDesc jd;
    jd.body = limb;
    jd.connectedBody = root;
    // In the limb's own space: the limb is 1 m tall and centred at y = 3.5, so its top end lies at
    // y = 4, on the root's centre.
    jd.anchor = {0, 0.5f, 0};
    jd.axis = Vector3::down();
    jd.swingAxis = Vector3::forward();
    jd.swing1Limit = jd.swing2Limit = 30.0f;
    JointId joint = world.CreateConeTwistJoint(jd);
    ASSERT_TRUE(world.IsValid(joint));
    // Strong enough to drive the limb into the 30 degree limit instead of leaving it swinging
    // freely below it.
    world.AddForce(limb, {20, 0, 0}, ForceMode::VelocityChange);
    float maxSwing = 0;
    for (int i = 0; i < 100; ++i) {
        world.Step(kDt);
        Vector3 down = world.GetBodyRotation(limb) * Vector3::down();
        maxSwing = std::max(maxSwing, Vector3::Angle(down, Vector3::down()));
        // Turns the local anchor into world space. It has to stay near the root at (0, 4, 0) on
        // every step, not just at the end.
        Vector3 anchor = world.GetBodyPosition(limb) + world.GetBodyRotation(limb) * Vector3{0, 0.5f, 0};
        ASSERT_LT(Vector3::Distance(anchor, {0, 4, 0}), 0.1f) << "step " << i;
    }
    // The lower bound shows that the limb did swing, so the upper one means something. The upper
    // bound allows the limit to be overshot by up to 10 degrees.
    EXPECT_GT(maxSwing, 15.0f);
    EXPECT_LT(maxSwing, 40.0f);
    world.DestroyJoint(joint);
    EXPECT_FALSE(world.IsValid(joint));
    Steps(30);
    // While attached, the limb's centre hangs about 0.5 m below the anchor, near y = 3.5 at its
    // lowest, so a height below 3 can only be reached once the joint is gone.
    EXPECT_LT(world.GetBodyPosition(limb).y, 3.0f) << "free again, it falls";
}

}  // namespace
}  // namespace engine::test
