#include <algorithm>
#include <cmath>
#include <string>

#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::test {
namespace {

class PhysicsContacts : public PhysicsFixture {
protected:
    int Count(ContactPhase phase) const {
        int n = 0;
        for (const ContactEvent& e : world.contactEvents()) n += e.phase == phase;
        return n;
    }
};

// A collider crossing a 2 m wide trigger at 5 m/s (0.1 m per step): exactly one enter and one exit,
// each in the first step at or past the real edge. Plain manifold diffs fire the exit steps late.
struct CrossingCase {
    const char* name;
    bool kinematic;       // the moving body is kinematic, moved by MovePosition
    bool triggerOnMover;  // the trigger rides on the moving body and crosses a static box
};

class TriggerCrossing : public PhysicsContacts, public ::testing::WithParamInterface<CrossingCase> {};

TEST_P(TriggerCrossing, FiresOneEnterAndOneExitAtTheEdges) {
    const CrossingCase& c = GetParam();
    const float radius = 0.25f, speed = 5.0f, start = -3.0f;
    ColliderDesc still = Box({2, 2, 2});
    still.isTrigger = !c.triggerOnMover;
    world.CreateCollider(still);

    BodyDesc bd;
    bd.position = {start, 0, 0};
    bd.useGravity = false;
    bd.drag = 0.0f;
    bd.isKinematic = c.kinematic;
    BodyId mover = world.CreateBody(bd);
    ColliderDesc probe = Sphere(radius);
    probe.isTrigger = c.triggerOnMover;
    world.CreateCollider(probe, mover);
    if (!c.kinematic) world.SetVelocity(mover, {speed, 0, 0});

    int enters = 0, exits = 0;
    float enterX = 0, exitX = 0;
    for (int i = 1; i <= 80; ++i) {
        if (c.kinematic) world.MovePosition(mover, {start + speed * kDt * i, 0, 0});
        world.Step(kDt);
        float x = world.GetBodyPosition(mover).x;
        for (const TriggerEvent& e : world.triggerEvents()) {
            if (e.phase == ContactPhase::Enter) ++enters, enterX = x;
            if (e.phase == ContactPhase::Exit) ++exits, exitX = x;
        }
    }
    const float step = speed * kDt;
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
    // Touching starts at x = -1.25 and ends past x = 1.25.
    EXPECT_GE(enterX, -1.0f - radius - 1e-3f);
    EXPECT_LT(enterX, -1.0f - radius + step + 1e-3f);
    EXPECT_GT(exitX, 1.0f + radius - 1e-3f);
    EXPECT_LT(exitX, 1.0f + radius + step + 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Movers, TriggerCrossing,
                         ::testing::Values(CrossingCase{"DynamicThroughTrigger", false, false},
                                           CrossingCase{"KinematicThroughTrigger", true, false},
                                           CrossingCase{"TriggerOnKinematicOverBox", true, true},
                                           CrossingCase{"TriggerOnDynamicOverBox", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsContacts, TriggerStaysWhileOverlappingAndNeedsABody) {
    // A static trigger over a static box: nothing moves, nothing fires.
    world.CreateCollider(Trigger(Box({2, 2, 2})));
    world.CreateCollider(Box({1, 1, 1}));
    // A sleeping-still kinematic body inside a second trigger: enter once, then stay every step.
    world.CreateCollider(Trigger(Box({2, 2, 2}, {10, 0, 0})));
    BodyDesc bd;
    bd.position = {10, 0, 0};
    bd.isKinematic = true;
    BodyId body = world.CreateBody(bd);
    world.CreateCollider(Sphere(0.2f), body);

    int enters = 0, stays = 0;
    for (int i = 0; i < 10; ++i) {
        world.Step(kDt);
        for (const TriggerEvent& e : world.triggerEvents()) {
            enters += e.phase == ContactPhase::Enter;
            stays += e.phase == ContactPhase::Stay;
        }
    }
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(stays, 9);
}

TEST_F(PhysicsContacts, DroppedBallReportsImpulseNearMassTimesVelocityChange) {
    AddFloor();
    const float mass = 2.0f, height = 1.0f, radius = 0.25f;
    ColliderId ball;
    BodyId body = AddBody({0, height + radius, 0}, Sphere(radius), mass, true, &ball);

    Vector3 enterImpulse;
    float speedBefore = 0.0f;
    int enters = 0;
    for (int i = 0; i < 100 && enters == 0; ++i) {
        // The fastest fall is the impact speed, whichever step the floor starts stopping it in.
        speedBefore = std::max(speedBefore, -world.GetVelocity(body).y);
        world.Step(kDt);
        for (const ContactEvent& e : world.contactEvents()) {
            if (e.phase != ContactPhase::Enter) continue;
            ++enters;
            enterImpulse = e.a == ball ? e.impulse : -e.impulse;
        }
    }
    speedBefore += 9.81f * kDt;  // the step's gravity is part of what the floor stops
    ASSERT_EQ(enters, 1);
    float expected = mass * speedBefore;  // it comes to rest: Δv is the whole impact speed
    EXPECT_NEAR(enterImpulse.magnitude(), expected, 0.25f * expected);
    EXPECT_GT(enterImpulse.y, 0.0f) << "the ball is pushed up";

    // Resting afterwards: the floor carries the weight, m·g·dt per step.
    Steps(50);
    ASSERT_EQ(Count(ContactPhase::Stay), 1);
    EXPECT_NEAR(world.contactEvents()[0].impulse.magnitude(), mass * 9.81f * kDt, 0.05f);
    EXPECT_EQ(Count(ContactPhase::Enter), 0);
}

TEST_F(PhysicsContacts, BounceGivesEnterThenExitAndPointsCarryTheNormal) {
    ColliderId floor = AddFloor();
    world.SetColliderMaterial(floor, 0.6f, 1.0f);
    ColliderId ball;
    BodyId body = AddBody({0, 1.0f, 0}, Sphere(0.25f), 1.0f, true, &ball);
    world.SetColliderMaterial(ball, 0.6f, 1.0f);
    int enters = 0, exits = 0;
    for (int i = 0; i < 60; ++i) {
        world.Step(kDt);
        for (const ContactEvent& e : world.contactEvents()) {
            if (e.phase == ContactPhase::Enter) {
                ++enters;
                ASSERT_FALSE(e.points.empty());
                Vector3 normal = e.a == ball ? e.points[0].normal : -e.points[0].normal;
                EXPECT_GT(normal.y, 0.9f) << "normal points from the floor to the ball";
                EXPECT_EQ(e.a == ball ? e.bodyA : e.bodyB, body);
                EXPECT_GT((e.a == ball ? e.relativeVelocity : -e.relativeVelocity).y, 1.0f)
                    << "seen from the ball, the floor comes up";
            }
            exits += e.phase == ContactPhase::Exit;
        }
    }
    EXPECT_GE(enters, 1);
    EXPECT_EQ(exits, enters);
}

TEST_F(PhysicsContacts, ContactNamesTheChildColliderOfACompoundBody) {
    AddFloor();
    BodyDesc bd;
    bd.position = {0, 1, 0};
    BodyId body = world.CreateBody(bd);
    ColliderId top = world.CreateCollider(Box({0.5f, 0.5f, 0.5f}, {0, 0.5f, 0}), body);
    ColliderId foot = world.CreateCollider(Box({0.5f, 0.2f, 0.5f}, {0, -0.4f, 0}), body);
    ColliderId sensor = world.CreateCollider(Trigger(Box({2, 0.2f, 2}, {0, 0.05f, 0})));
    bool footTouched = false, topTouched = false, footInSensor = false;
    for (int i = 0; i < 60; ++i) {
        world.Step(kDt);
        for (const ContactEvent& e : world.contactEvents()) {
            footTouched |= e.a == foot || e.b == foot;
            topTouched |= e.a == top || e.b == top;
        }
        for (const TriggerEvent& e : world.triggerEvents())
            footInSensor |= e.trigger == sensor && e.other == foot;
    }
    EXPECT_TRUE(footTouched);
    EXPECT_FALSE(topTouched);
    EXPECT_TRUE(footInSensor);
}

TEST_F(PhysicsContacts, DisabledOrDestroyedColliderLeavesWithoutExit) {
    AddFloor();
    ColliderId ball;
    AddBody({0, 0.25f, 0}, Sphere(0.25f), 1.0f, true, &ball);
    Steps(5);
    ASSERT_EQ(Count(ContactPhase::Stay), 1);
    world.SetColliderEnabled(ball, false);
    world.Step(kDt);
    EXPECT_TRUE(world.contactEvents().empty());
    world.SetColliderEnabled(ball, true);
    world.Step(kDt);
    world.DestroyCollider(ball);
    world.Step(kDt);
    EXPECT_TRUE(world.contactEvents().empty());
}

// Pairs filtered out by layers or by IgnoreCollision pass through each other and report nothing.
TEST_F(PhysicsContacts, LayerMatrixAndIgnoreCollisionLetBodiesPassThrough) {
    struct Case {
        const char* name;
        int layer;
        bool ignorePair;
        bool passes;
    } cases[] = {
        {"collides", 0, false, false}, {"ignored layer", 8, false, true}, {"ignored pair", 0, true, true}};
    for (const Case& c : cases) {
        PhysicsWorld w;
        w.IgnoreLayerCollision(8, 0);
        ColliderId floor = w.CreateCollider(Box({10, 1, 10}, {0, -0.5f, 0}));
        BodyDesc bd;
        bd.position = {0, 1, 0};
        bd.layer = c.layer;
        BodyId body = w.CreateBody(bd);
        ColliderId ball = w.CreateCollider(Sphere(0.25f, {}, c.layer), body);
        if (c.ignorePair) w.IgnoreCollision(ball, floor);
        bool contact = false;
        for (int i = 0; i < 60; ++i) {
            w.Step(kDt);
            contact |= !w.contactEvents().empty();
        }
        EXPECT_EQ(w.GetBodyPosition(body).y < -0.5f, c.passes) << c.name;
        EXPECT_EQ(contact, !c.passes) << c.name;
    }
}

// Two sides that cannot move on their own never report contacts; a trigger meets a kinematic body.
TEST_F(PhysicsContacts, StillPairsStaySilentButKinematicBodiesMeetTriggers) {
    AddFloor();
    BodyDesc bd;
    bd.isKinematic = true;
    bd.position = {0, 0, 0};  // sunk halfway into the floor
    BodyId k1 = world.CreateBody(bd);
    world.CreateCollider(Box({1, 1, 1}), k1);
    bd.position = {0.5f, 0, 0};  // overlapping the first
    BodyId k2 = world.CreateBody(bd);
    ColliderId c2 = world.CreateCollider(Box({1, 1, 1}), k2);
    ColliderDesc sensor = Trigger(Sphere(0.3f));
    ColliderId s = world.CreateCollider(sensor, k1);
    Steps(5);
    EXPECT_TRUE(world.contactEvents().empty());
    bool met = false;
    for (int i = 0; i < 3; ++i) {
        world.Step(kDt);
        for (const TriggerEvent& e : world.triggerEvents()) met |= e.trigger == s && e.other == c2;
    }
    EXPECT_TRUE(met) << "a trigger on one kinematic body sees another kinematic body";
}

// A thrown prop stopped dead by something that does not give way: the whole m·v arrives in its one
// enter, although continuous collision stops it across two steps (first short of the target, then on
// it). The stop must be complete, so what is reported is what was delivered.
struct FastHitCase {
    const char* name;
    float mass;
    float speed;
    bool kinematicTarget;  // an animated body (the granny) rather than a wall
    bool continuous;
    bool twoColliders = false;  // the animated body is a compound, hit on its lower collider
};

class FastHit : public PhysicsContacts, public ::testing::WithParamInterface<FastHitCase> {};

TEST_P(FastHit, EnterCarriesTheWholeImpulse) {
    const FastHitCase& c = GetParam();
    ColliderId target;
    if (c.kinematicTarget) {
        BodyDesc bd;
        bd.position = {0, 1, 3};
        bd.isKinematic = true;
        BodyId granny = world.CreateBody(bd);
        target = world.CreateCollider(Box({0.4f, 1.5f, 0.3f}), granny);
        if (c.twoColliders) world.CreateCollider(Box({0.4f, 0.5f, 0.3f}, {0, 1.0f, 0}), granny);
    } else {
        target = world.CreateCollider(Box({4, 3, 0.2f}, {0, 1, 3}));
    }
    world.SetColliderMaterial(target, 0.6f, 0.0f);
    ColliderId prop;
    BodyDesc bd;
    bd.position = {0, 1, 0};
    bd.mass = c.mass;
    bd.useGravity = false;
    bd.angularDrag = 0.0f;
    if (c.continuous) bd.collisionDetectionMode = CollisionDetectionMode::Continuous;
    BodyId body = world.CreateBody(bd);
    prop = world.CreateCollider(Box({0.22f, 0.06f, 0.3f}), body);
    world.SetColliderMaterial(prop, 0.6f, 0.0f);
    world.SetVelocity(body, {0, 0, c.speed});

    int enters = 0;
    Vector3 onProp, relative;
    for (int i = 0; i < 80; ++i) {
        world.Step(kDt);
        for (const ContactEvent& e : world.contactEvents()) {
            if (e.phase != ContactPhase::Enter) continue;
            ++enters;
            onProp = e.a == prop ? e.impulse : -e.impulse;
            relative = e.a == prop ? e.relativeVelocity : -e.relativeVelocity;
        }
    }
    ASSERT_EQ(enters, 1);
    EXPECT_NEAR(world.GetVelocity(body).z, 0.0f, 0.05f * c.speed) << "the prop was stopped";
    EXPECT_NEAR(onProp.magnitude(), c.mass * c.speed, 0.1f * c.mass * c.speed);
    EXPECT_LT(onProp.z, 0.0f) << "pushed back the way it came";
    EXPECT_NEAR(relative.z, -c.speed, 0.05f * c.speed) << "the speed it came in with";
}

INSTANTIATE_TEST_SUITE_P(Throws, FastHit,
                         ::testing::Values(FastHitCase{"BookIntoWall", 0.5f, 25.0f, false, true},
                                           FastHitCase{"BookIntoAnimatedBody", 0.5f, 25.0f, true, true},
                                           FastHitCase{"BookIntoCompoundBody", 0.5f, 25.0f, true, true, true},
                                           FastHitCase{"PlateIntoWall", 0.3f, 25.0f, false, true},
                                           FastHitCase{"SlowPushNoCcd", 1.0f, 3.0f, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsContacts, SameSceneTwiceIsBitIdentical) {
    auto run = [](PhysicsWorld& w) {
        w.CreateCollider(Box({20, 1, 20}, {0, -0.5f, 0}));
        std::vector<BodyId> ids;
        for (int i = 0; i < 20; ++i) {
            BodyDesc bd;
            bd.position = {0.1f * (i % 3), 0.6f * i + 0.5f, 0.05f * (i % 5)};
            ids.push_back(w.CreateBody(bd));
            w.CreateCollider(i % 2 ? Sphere(0.25f) : Box({0.5f, 0.5f, 0.5f}), ids.back());
        }
        for (int s = 0; s < 300; ++s) w.Step(kDt);
        std::vector<float> out;
        for (BodyId id : ids) {
            Vector3 p = w.GetBodyPosition(id);
            out.insert(out.end(), {p.x, p.y, p.z});
        }
        return out;
    };
    PhysicsWorld a, b;
    EXPECT_EQ(run(a), run(b));
}

}  // namespace
}  // namespace engine::test
