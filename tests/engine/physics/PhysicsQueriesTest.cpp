/*
 * Checks rays, sweeps and overlaps straight against a physics world, without scene objects.
 * Colliders are set at known depths, mostly along the z axis, so an expected distance is the depth
 * of a near face less whatever the moving shape reaches ahead. The first test steps its world
 * before teleporting a body, to have an old pose that could be found by mistake; the others query
 * right after creating or changing colliders, without any step.
 */
#include <limits>
#include <string>

#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::test {
namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class PhysicsQueries : public PhysicsFixture {};

// Queries run right after a teleport, before any step, must see the new pose.
TEST_F(PhysicsQueries, QueryRightAfterTeleportHitsTheMovedBody) {
    struct Case {
        const char* name;
        bool kinematic;
        bool sleeping;
        bool trigger;
    } cases[] = {{"dynamic", false, false, false},
                 {"sleeping", false, true, false},
                 {"kinematic", true, false, false},
                 {"trigger on body", true, false, true}};
    for (const Case& c : cases) {
        // Each case has its own world, so a body left at the target by one case cannot be hit in
        // the next.
        PhysicsWorld w;
        BodyDesc bd;
        bd.useGravity = false;
        bd.isKinematic = c.kinematic;
        BodyId b = w.CreateBody(bd);
        ColliderDesc box = Box({1, 1, 1});
        box.isTrigger = c.trigger;
        ColliderId col = w.CreateCollider(box, b);
        // The step settles the body at the origin first, so a query that relied on the last step's
        // bounds would look in the wrong place.
        w.Step(kDt);
        if (c.sleeping) w.Sleep(b);
        w.SetBodyPose(b, {10, 0, 0}, {});
        // One case is a trigger, so triggers are asked for explicitly in all of them. The box top
        // is at 0.5, so the ray from 5 travels 4.5.
        auto hit = w.Raycast({10, 5, 0}, Vector3::down(), 10, kAllLayers, QueryTriggerInteraction::Collide);
        ASSERT_TRUE(hit) << c.name;
        EXPECT_EQ(hit->collider, col) << c.name;
        EXPECT_NEAR(hit->distance, 4.5f, 1e-3f) << c.name;
        EXPECT_FALSE(w.Raycast({0, 5, 0}, Vector3::down(), 10, kAllLayers, QueryTriggerInteraction::Collide))
            << c.name << ": nothing left at the old place";
        EXPECT_EQ(w.OverlapSphere({10, 0, 0}, 0.1f, kAllLayers, QueryTriggerInteraction::Collide).size(), 1u)
            << c.name;
    }
    // A static collider moved by its pose.
    ColliderId wall = world.CreateCollider(Box({1, 1, 1}));
    world.SetColliderPose(wall, {0, 0, 7}, {});
    auto hit = world.Raycast({0, 0, 0}, Vector3::forward(), 20);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 6.5f, 1e-3f);
}

// A trigger in front of a wall, on one query each, under every trigger option and layer mask.
TEST_F(PhysicsQueries, MasksAndTriggerOptionChooseWhatIsSeen) {
    // The trigger is on layer 0 at z = 3 and the wall on layer 9 at z = 6, so the nearest hit
    // tells which of the two the query could see.
    ColliderId trigger = world.CreateCollider(Trigger(Box({4, 4, 0.2f}, {0, 0, 3})));
    ColliderId wall = world.CreateCollider(Box({4, 4, 0.2f}, {0, 0, 6}, 9));
    using Q = QueryTriggerInteraction;
    struct Case {
        const char* name;
        Q option;
        // The first two rows set this against their explicit option, to show that the option wins;
        // it decides only under UseGlobal.
        bool globalHitsTriggers;
        int mask;
        ColliderId expected;  // empty: nothing
    } cases[] = {
        {"collide", Q::Collide, false, kAllLayers, trigger},
        {"ignore", Q::Ignore, true, kAllLayers, wall},
        {"global on", Q::UseGlobal, true, kAllLayers, trigger},
        {"global off", Q::UseGlobal, false, kAllLayers, wall},
        {"mask without the wall", Q::Ignore, true, ~(1 << 9), ColliderId{}},
        {"mask of the wall only", Q::Collide, true, 1 << 9, wall},
    };
    for (const Case& c : cases) {
        world.SetQueriesHitTriggers(c.globalHitsTriggers);
        auto ray = world.Raycast({0, 0, 0}, Vector3::forward(), 20, c.mask, c.option);
        auto sphere = world.SphereCast({0, 0, 0}, 0.3f, Vector3::forward(), 20, c.mask, c.option);
        auto box = world.BoxCast({0, 0, 0}, {0.3f, 0.3f, 0.3f}, Vector3::forward(), {}, 20, c.mask, c.option);
        // The three kinds of query must agree on the same expected collider, or on finding
        // nothing.
        for (auto* hit : {&ray, &sphere, &box}) {
            EXPECT_EQ(hit->has_value(), static_cast<bool>(c.expected)) << c.name;
            if (*hit && c.expected) {
                EXPECT_EQ((*hit)->collider, c.expected) << c.name;
            }
        }
        auto all = world.RaycastAll({0, 0, 0}, Vector3::forward(), 20, c.mask, c.option);
        bool sawTrigger = false;
        for (const WorldHit& h : all) sawTrigger |= h.collider == trigger;
        // Only the trigger is looked for here, because the full list may also hold the wall behind
        // it.
        EXPECT_EQ(sawTrigger, c.expected == trigger) << c.name;
        // The box reaches 2 each way along z, from 2.5 to 6.5, and so covers both the trigger and
        // the wall.
        auto over = world.OverlapBox({0, 0, 4.5f}, {1, 1, 2}, {}, c.mask, c.option);
        bool overTrigger = false;
        for (ColliderId id : over) overTrigger |= id == trigger;
        EXPECT_EQ(overTrigger, c.expected == trigger) << c.name;
    }
}

TEST_F(PhysicsQueries, QueriesIgnoreTheCollisionMatrix) {
    // A layer that collides with nothing is still seen by rays that ask for it.
    std::array<uint32_t, 32> rows{};
    rows.fill(0xFFFFFFFFu);
    // Row 5 loses all its bits while the other rows keep theirs for layer 5.
    rows[5] = 0;
    world.SetCollisionMatrix(rows);
    ColliderId c = world.CreateCollider(Box({1, 1, 1}, {0, 0, 3}, 5));
    auto hit = world.Raycast({}, Vector3::forward(), 10, 1 << 5);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, c);
    // Shows that the matrix did take effect, so the hit above was not found merely because the row
    // was ignored.
    EXPECT_TRUE(world.GetIgnoreLayerCollision(5, 0));
}

TEST_F(PhysicsQueries, AllHitsComeOncePerColliderNearestFirst) {
    ColliderId a = world.CreateCollider(Box({2, 2, 0.2f}, {0, 0, 2}));
    ColliderId b = world.CreateCollider(Box({2, 2, 0.2f}, {0, 0, 4}));
    BodyDesc bd;
    bd.position = {0, 0, 6};
    bd.useGravity = false;
    BodyId body = world.CreateBody(bd);
    // Two colliders on one body, at world depths 6 and 7. Each counts as its own hit, since
    // results are unique per collider and not per body.
    ColliderId c1 = world.CreateCollider(Box({2, 2, 0.2f}, {0, 0, 0}), body);
    ColliderId c2 = world.CreateCollider(Box({2, 2, 0.2f}, {0, 0, 1}), body);
    // A closed mesh: the ray enters and leaves, yet it is one collider.
    ColliderDesc mesh;
    mesh.shape.type = ShapeType::TriangleMesh;
    mesh.shape.vertices = {{-1, -1, 9},  {1, -1, 9},  {1, 1, 9},  {-1, 1, 9},
                           {-1, -1, 10}, {1, -1, 10}, {1, 1, 10}, {-1, 1, 10}};
    mesh.shape.indices = {0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6, 0, 4, 5, 0, 5, 1,
                          3, 2, 6, 3, 6, 7, 0, 3, 7, 0, 7, 4, 1, 5, 6, 1, 6, 2};
    ColliderId m = world.CreateCollider(mesh);

    auto rays = world.RaycastAll({0, 0, 0}, Vector3::forward(), 50);
    ASSERT_EQ(rays.size(), 5u);
    ColliderId order[] = {a, b, c1, c2, m};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(rays[i].collider, order[i]) << i;
    EXPECT_EQ(rays[2].body, body);
    // The mesh reaches from z = 9 to 10. The hit kept for it is the entry face, whose normal
    // points back at the ray, and not the exit.
    EXPECT_NEAR(rays[4].distance, 9.0f, 1e-3f);
    EXPECT_NEAR(rays[4].normal.z, -1.0f, 1e-3f);

    auto spheres = world.SphereCastAll({0, 0, 0}, 0.25f, Vector3::forward(), 50);
    ASSERT_EQ(spheres.size(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(spheres[i].collider, order[i]) << i;
    // The near face is at 1.9 and the sphere's front starts 0.25 ahead of its centre, so the
    // centre moves 1.65 before they touch.
    EXPECT_NEAR(spheres[0].distance, 2.0f - 0.1f - 0.25f, 1e-2f) << "distance is how far the centre moved";
    EXPECT_NEAR(spheres[0].point.z, 1.9f, 1e-2f);

    auto first = world.Raycast({0, 0, 0}, Vector3::forward(), 50);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->collider, a);
    // The nearest face is at 1.9, beyond the 1.5 allowed.
    EXPECT_FALSE(world.Raycast({0, 0, 0}, Vector3::forward(), 1.5f)) << "out of reach";
}

TEST_F(PhysicsQueries, SweepsSkipWhatTheyStartInside) {
    // This box encloses the start of each query below; it must be skipped without hiding the box
    // at z = 5.
    ColliderId around = world.CreateCollider(Box({2, 2, 2}));
    ColliderId ahead = world.CreateCollider(Box({2, 2, 0.2f}, {0, 0, 5}));
    auto hit = world.SphereCast({0, 0, 0}, 0.2f, Vector3::forward(), 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, ahead);
    auto box = world.BoxCast({0, 0, 0}, {0.2f, 0.2f, 0.2f}, Vector3::forward(), {}, 10);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->collider, ahead);
    for (const WorldHit& h : world.SphereCastAll({0, 0, 0}, 0.2f, Vector3::forward(), 10))
        EXPECT_NE(h.collider, around);
    // A ray from inside a box does not hit it either.
    auto ray = world.Raycast({0, 0, 0}, Vector3::forward(), 10);
    ASSERT_TRUE(ray);
    EXPECT_EQ(ray->collider, ahead);
}

TEST_F(PhysicsQueries, OverlapsAndChecksFindTouchingColliders) {
    AddFloor();
    // Gravity is off and the body is one unit high, so it fills y from 0 to 1 and stands on the
    // floor.
    BodyId b = AddBody({0, 0.5f, 0}, Box({1, 1, 1}), 1, false);
    ColliderId far = world.CreateCollider(Sphere(0.5f, {10, 0.5f, 0}));
    (void)far;
    // Ground test of a foot: a thin box at floor level sees the floor, above it sees nothing.
    EXPECT_TRUE(world.CheckBox({5, 0.05f, 5}, {0.2f, 0.1f, 0.2f}));
    // The box reaches 0.1 up and down from its centre. At 0.05 it dips to -0.05 and meets the
    // floor; at 0.2 its underside is at 0.1 and clears it.
    EXPECT_FALSE(world.CheckBox({5, 0.2f, 5}, {0.2f, 0.1f, 0.2f}));
    EXPECT_TRUE(world.CheckSphere({0, 1.2f, 0}, 0.3f));
    // The body's top is at 1. The sphere at 1.2 reaches down to 0.9 and touches, while the one at
    // 1.4 stops at 1.1.
    EXPECT_FALSE(world.CheckSphere({0, 1.4f, 0}, 0.3f)) << "a near miss is not a touch";
    auto hits = world.OverlapSphere({0, 0.5f, 0}, 0.1f);
    ASSERT_EQ(hits.size(), 1u) << "a sphere inside a box overlaps it";
    EXPECT_EQ(world.GetColliderBody(hits[0]), b);
    // From the origin a radius of 0.6 reaches both the floor and the body.
    EXPECT_EQ(world.OverlapSphere({0, 0, 0}, 0.6f).size(), 2u);
    // A long thin box reaching into the body, and the same turned a quarter so it does not.
    EXPECT_TRUE(world.CheckBox({1.2f, 0.5f, 0}, {0.8f, 0.05f, 0.05f}, Quaternion::identity()));
    EXPECT_FALSE(world.CheckBox({1.2f, 0.5f, 0}, {0.8f, 0.05f, 0.05f}, Quaternion::Euler(0, 90, 0)));
}

TEST_F(PhysicsQueries, UnlimitedDistanceIsCappedAndBadInputFindsNothing) {
    world.CreateCollider(Box({2, 2, 2}, {0, 0, 900}));
    auto hit = world.Raycast({}, Vector3::forward(), std::numeric_limits<float>::infinity());
    ASSERT_TRUE(hit);
    // The near face is at 899, so the cap on an unlimited ray must lie beyond that. The tolerance
    // is wider than elsewhere because the ray is so long.
    EXPECT_NEAR(hit->distance, 899.0f, 0.05f);
    // A zero direction cannot be normalised. Here and for the bad distances below, the answer is
    // no hit, although the same box is found by the good ray above.
    EXPECT_FALSE(world.Raycast({}, Vector3::zero(), 10));
    EXPECT_FALSE(world.Raycast({}, Vector3::forward(), -1));
    EXPECT_FALSE(world.Raycast({}, Vector3::forward(), std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(world.SphereCast({}, 0.5f, Vector3::forward(), 0));
}

TEST_F(PhysicsQueries, DisabledCollidersAreNotSeen) {
    ColliderId c = world.CreateCollider(Box({1, 1, 1}, {0, 0, 3}));
    // Disabling hides the collider from rays and overlaps but keeps its id valid, so the same id
    // can switch it back on.
    world.SetColliderEnabled(c, false);
    EXPECT_FALSE(world.Raycast({}, Vector3::forward(), 10));
    EXPECT_TRUE(world.OverlapSphere({0, 0, 3}, 0.2f).empty());
    world.SetColliderEnabled(c, true);
    EXPECT_TRUE(world.Raycast({}, Vector3::forward(), 10));
}

}  // namespace
}  // namespace engine::test
