// The physics API's edge: non-finite values and out-of-range layers never reach Bullet, and each
// body warns once, naming itself.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/log/Log.h"

namespace engine::test {
namespace {

// Each test builds this before it creates any body, so a warning raised during creation is counted
// as well as one raised by a later setter.
struct Warnings {
    Log::Capture capture;
    size_t Mentioning(const std::string& s) const { return capture.Count(s); }
};

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

class PhysicsEdgeTest : public PhysicsFixture {
protected:
    // The layer goes in through the body only; the sphere collider is built with its own default
    // layer 0.
    BodyId Ball(const std::string& name, Vector3 at, int layer = 0) {
        BodyDesc d;
        d.position = at;
        d.name = name;
        d.layer = layer;
        BodyId b = world.CreateBody(d);
        world.CreateCollider(Sphere(0.5f), b);
        return b;
    }
};

TEST_F(PhysicsEdgeTest, NonFiniteVelocitiesAndPosesAreIgnoredWithOneWarningNamingTheBody) {
    Warnings w;
    BodyId b = Ball("Teapot", {0, 5, 0});
    world.SetVelocity(b, {1, 0, 0});
    // Five setters now get a bad value, yet a single warning is expected, so the once-per-body
    // rule spans the different setters.
    world.SetVelocity(b, {NAN, 0, 0});
    world.SetAngularVelocity(b, {0, INFINITY, 0});
    world.SetBodyPose(b, {NAN, 1, 1}, Quaternion{});
    world.MovePosition(b, {0, -INFINITY, 0});
    world.MoveRotation(b, Quaternion{NAN, 0, 0, 1});
    for (int i = 0; i < 10; ++i) world.Step(kDt);
    EXPECT_TRUE(Finite(world.GetBodyPosition(b)));
    EXPECT_TRUE(Finite(world.GetVelocity(b)));
    // Nothing is touched in these 0.2 s and gravity acts along y alone, so x keeps the speed set
    // before the bad calls.
    EXPECT_NEAR(world.GetVelocity(b).x, 1.0f, 1e-4f) << "the finite velocity stands";
    EXPECT_EQ(w.Mentioning("'Teapot'"), 1u) << "one warning for the body, naming it";
    EXPECT_EQ(w.Mentioning("non-finite"), 1u);
}

TEST_F(PhysicsEdgeTest, ANonFiniteStartingPoseStartsAtTheOrigin) {
    Warnings w;
    BodyDesc d;
    d.position = {NAN, 0, 0};
    d.name = "Lost";
    BodyId b = world.CreateBody(d);
    world.Step(kDt);
    EXPECT_TRUE(Finite(world.GetBodyPosition(b)));
    EXPECT_EQ(w.Mentioning("'Lost'"), 1u);
}

TEST_F(PhysicsEdgeTest, AnOutOfRangeLayerWarnsNamingTheBodyAndFallsBackToLayerZero) {
    Warnings w;
    AddFloor();
    world.IgnoreLayerCollision(0, 8, true);
    // 40 & 31 is 8, which ignores the floor: the old mask let it fall through silently.
    BodyId b = Ball("Vase", {0, 2, 0}, 40);
    // This is 3 s. Falling from 2 to rest at 0.5 takes about 0.55 s, so a ball that missed the
    // floor would be far below zero by now.
    for (int i = 0; i < 150; ++i) world.Step(kDt);
    EXPECT_GT(world.GetBodyPosition(b).y, 0.0f) << "on layer 0 it rests on the floor";
    EXPECT_EQ(w.Mentioning("layer 40"), 1u);
    EXPECT_EQ(w.Mentioning("'Vase'"), 1u);
    // A second bad layer on the same body is reported too; the message about 40 must not silence
    // it.
    world.SetBodyLayer(b, -3);
    EXPECT_EQ(w.Mentioning("layer -3"), 1u);
}

TEST_F(PhysicsEdgeTest, ASlotReusedByANewBodyWarnsAgain) {
    Warnings w;
    BodyId a = Ball("First", {0, 1, 0});
    world.SetVelocity(a, {NAN, 0, 0});
    // If the mark that a body has warned outlived the body, a successor in the same slot would
    // stay silent.
    world.DestroyBody(a);
    BodyId b = Ball("Second", {0, 1, 0});
    world.SetVelocity(b, {NAN, 0, 0});
    EXPECT_EQ(w.Mentioning("'First'"), 1u);
    EXPECT_EQ(w.Mentioning("'Second'"), 1u);
}

}  // namespace
}  // namespace engine::test
