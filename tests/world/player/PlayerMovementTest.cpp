#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/InputModule.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/RigidBody.h"
#include "support/Sandbox.h"
#include "world/player/CatScene.h"
#include "world/player/PlayerMovement.h"
#include "world/player/PlayerMovementEvent.h"
#include "world/player/RecordProbe.h"

using engine::Vector3;

namespace {

constexpr float kStep = 0.02f;  // one frame of exactly one physics step

class PlayerMovementTest : public ::testing::Test {
protected:
    void Load(const std::vector<std::string>& cats) { sandbox.LoadSceneJson(catscene::Scene(cats)); }
    engine::RigidBody* Body(const char* name) {
        return engine::SceneObject::Find(name)->GetComponent<engine::RigidBody>();
    }
    PlayerMovement* Mover(const char* name) {
        return engine::SceneObject::Find(name)->GetComponent<PlayerMovement>();
    }
    engine::InputModule& input() { return sandbox.engine().Module<engine::InputModule>(); }

    engine::test::Sandbox sandbox;
};

Vector3 Horizontal(Vector3 v) {
    return {v.x, 0, v.z};
}

}  // namespace

TEST_F(PlayerMovementTest, TheCatWalksForwardOnTheFloorAndStopsAtOnceWhenReleased) {
    Load({catscene::Cat("Cat", catscene::CatOptions{}.Facing(180))});
    sandbox.StepSeconds(0.5f);  // settle on the floor
    auto* rb = Body("Cat");
    const Vector3 start = rb->position();
    input().SetVirtualAxis("Vertical", 1.0f);
    sandbox.StepSeconds(2.0f);
    const Vector3 walked = rb->position() - start;
    EXPECT_LT(walked.z, -3.0f);
    EXPECT_NEAR(0.0f, walked.x, 0.05f);
    EXPECT_NEAR(0.5f, rb->position().y, 0.05f);

    input().SetVirtualAxis("Vertical", 0.0f);
    sandbox.Step(1, kStep);
    // The smoothed input is still well above the stop threshold, so the cat keeps going for a while
    // and then halts dead rather than sliding.
    ASSERT_TRUE(
        sandbox.StepUntil([&] { return Horizontal(rb->velocity()).magnitude() < 1e-4f; }, 1200, kStep));
}

TEST_F(PlayerMovementTest, NoInputOnTheGroundZeroesOnlyTheHorizontalVelocity) {
    // Hovering just above the floor without gravity: grounded, but nothing else touches the body.
    Load({catscene::Cat(
        "Cat", catscene::CatOptions{}.At(catscene::HoverAbove({0, 0, 0}, 0, 0.1f)).NoGravity().NoClimb())});
    sandbox.Step(1, kStep);
    auto* rb = Body("Cat");
    rb->SetVelocity({3, -2, 1});
    sandbox.Step(1, kStep);
    EXPECT_NEAR(0.0f, rb->velocity().x, 1e-5f);
    EXPECT_NEAR(0.0f, rb->velocity().z, 1e-5f);
    // Ground drag 6 over one step of 0.02 s is all that touches the vertical part.
    EXPECT_NEAR(-2.0f * (1.0f - 6.0f * kStep), rb->velocity().y, 1e-3f);
}

// Pushes under one input history: on a walkable slope uphill gets twice the push along the slope,
// downhill the plain push along the slope; flat ground and ground steeper than 45 degrees get the
// plain push along the body's own axes.
TEST_F(PlayerMovementTest, SlopesShapeThePush) {
    using catscene::HoverAbove;
    const Vector3 up30 = catscene::kRamp30.top();
    const Vector3 up50 = catscene::kRamp50.top();
    Load({
        catscene::Cat("Flat",
                      catscene::CatOptions{}.At(HoverAbove({0, 0, -20}, 0, 0.1f)).NoGravity().NoClimb()),
        catscene::Cat(
            "Up30",
            catscene::CatOptions{}.At(HoverAbove(up30 + Vector3{-2, 0, 0}, 30, 0.1f)).NoGravity().NoClimb()),
        catscene::Cat("Down30", catscene::CatOptions{}
                                    .At(HoverAbove(up30 + Vector3{2, 0, 0}, 30, 0.1f))
                                    .Facing(180)
                                    .NoGravity()
                                    .NoClimb()),
        // Across the 50 degree ramp, so the hover height stays the same as it moves.
        catscene::Cat("Across50",
                      catscene::CatOptions{}.At(HoverAbove(up50, 50, 0.1f)).Facing(90).NoGravity().NoClimb()),
    });
    input().SetVirtualAxis("Vertical", 1.0f);
    sandbox.StepSeconds(0.4f, kStep);

    const Vector3 flat = Body("Flat")->velocity();
    const Vector3 up = Body("Up30")->velocity();
    const Vector3 down = Body("Down30")->velocity();
    const Vector3 across = Body("Across50")->velocity();
    const Vector3 n30 = catscene::kRamp30.normal();

    ASSERT_GT(flat.magnitude(), 0.5f);
    EXPECT_NEAR(0.0f, flat.y, 1e-4f);
    EXPECT_GT(flat.z, 0.0f);
    // Along the 30 degree slope, both ways.
    EXPECT_NEAR(0.0f, Vector3::Dot(up, n30) / up.magnitude(), 0.02f);
    EXPECT_NEAR(0.0f, Vector3::Dot(down, n30) / down.magnitude(), 0.02f);
    EXPECT_GT(up.y, 0.0f);
    EXPECT_LT(down.y, 0.0f);
    EXPECT_NEAR(2.0f, up.magnitude() / down.magnitude(), 0.05f);
    // Projection onto the slope shortens a horizontal push by cos 30.
    EXPECT_NEAR(std::cos(30.0f * engine::Mathf::Deg2Rad), down.magnitude() / flat.magnitude(), 0.05f);
    // Too steep to be a slope: the plain horizontal push, as on flat ground.
    EXPECT_NEAR(0.0f, across.y, 1e-4f);
    EXPECT_NEAR(flat.magnitude(), across.magnitude(), 1e-3f);
    EXPECT_GT(across.x, 0.0f);
}

TEST(PlayerMovementSlope, ProjectionAndUphillTest) {
    const Vector3 n30 = catscene::kRamp30.normal();
    struct Case {
        Vector3 move, normal;
        bool uphill;
    } cases[] = {
        {{0, 0, 1}, n30, true},        {{0, 0, -1}, n30, false}, {{1, 0, 0}, n30, false},  // across the slope
        {{0, 0, 1}, {0, 0, 0}, false}, {{0, 0, 0}, n30, false},
    };
    for (const Case& c : cases) {
        const Vector3 along = PlayerMovement::ProjectOnPlane(c.move, c.normal);
        EXPECT_NEAR(0.0f, Vector3::Dot(along, c.normal), 1e-5f);
        EXPECT_EQ(c.uphill, PlayerMovement::IsUphill(along, c.normal)) << catscene::V(c.move);
    }
    // With no slope found yet the direction is left as it is.
    EXPECT_EQ(Vector3(1, 2, 3), PlayerMovement::ProjectOnPlane({1, 2, 3}, {0, 0, 0}));
}

TEST_F(PlayerMovementTest, JumpOnlyFromTheGroundAndWithTheFullImpulse) {
    Load({catscene::Cat("Cat", catscene::CatOptions{}),
          catscene::Cat("Flyer", catscene::CatOptions{}.At({5, 8, 0}))});
    RecordProbe<PlayerMovementEvent> probe;
    sandbox.StepSeconds(0.3f, kStep);
    auto* rb = Body("Cat");
    auto* flyer = Body("Flyer");

    // Sliding down into the ground does not eat into the jump.
    rb->SetVelocity({0, -3, 0});
    input().TapVirtualButton("Jump");
    sandbox.Step(1, kStep);
    EXPECT_NEAR(5.0f, rb->velocity().y, 1e-3f);
    EXPECT_GT(flyer->velocity().y, -5.0f);  // still falling, untouched by the jump
    EXPECT_LT(flyer->velocity().y, 0.0f);
    EXPECT_EQ(1, probe.Count(PlayerMovementEvents::JumpStart));
}

TEST_F(PlayerMovementTest, LandingRaisesExactlyOneJumpEndAndTheFirstFrameNone) {
    Load({catscene::Cat("Cat", catscene::CatOptions{})});
    RecordProbe<PlayerMovementEvent> probe;
    sandbox.StepSeconds(0.5f);
    EXPECT_EQ(0, probe.Count(PlayerMovementEvents::JumpEnd));
    input().TapVirtualButton("Jump");
    sandbox.Step();
    ASSERT_EQ(1, probe.Count(PlayerMovementEvents::JumpStart));
    sandbox.StepSeconds(2.0f);
    EXPECT_EQ(1, probe.Count(PlayerMovementEvents::JumpEnd));
    EXPECT_NEAR(0.5f, Body("Cat")->position().y, 0.05f);

    // Dropped from a height, it lands once too.
    Body("Cat")->SetPosition({0, 3, 0});
    sandbox.StepSeconds(2.0f);
    EXPECT_EQ(2, probe.Count(PlayerMovementEvents::JumpEnd));
}

TEST_F(PlayerMovementTest, ReportsTheSmoothedInput) {
    Load({catscene::Cat("Cat", catscene::CatOptions{})});
    sandbox.Step();
    RecordProbe<PlayerMovementEvent> probe;
    input().SetVirtualAxis("Vertical", 1.0f);
    input().SetVirtualAxis("Horizontal", -1.0f);
    const float dt = engine::test::Sandbox::kFrame;
    sandbox.StepSeconds(1.0f);
    ASSERT_GE(probe.records.size(), 59u);
    for (size_t i = 0; i < probe.records.size(); ++i) {
        const PlayerMovementEvent& r = probe.records[i];
        const float expected = 1.0f - std::pow(1.0f - 1.5f * dt, static_cast<float>(i + 1));
        ASSERT_EQ(PlayerMovementEvents::UpdateMovement, r.Event);
        EXPECT_NEAR(expected, r.Vertical, 1e-4f) << i;
        EXPECT_NEAR(-expected, r.Horizontal, 1e-4f) << i;
        EXPECT_GT(r.Vertical, 0.0f);
        EXPECT_LT(r.Vertical, 1.0f);
        EXPECT_TRUE(r.IsGrounded);
    }
    EXPECT_NEAR(1.0f - std::exp(-1.5f), probe.records.back().Vertical, 0.01f);
}

TEST_F(PlayerMovementTest, SpeedPowerReturnsToTheFirstFrameWalkSpeed) {
    Load({catscene::Cat("Cat", catscene::CatOptions{})});
    sandbox.Step();
    PlayerMovement* mover = Mover("Cat");
    EXPECT_DOUBLE_EQ(4.0, catscene::NumberField(mover, "walkSpeed"));
    PlayerMovementEvent::SetSpeed(true);
    EXPECT_DOUBLE_EQ(6.0, catscene::NumberField(mover, "walkSpeed"));
    PlayerMovementEvent::SetSpeed(true);
    PlayerMovementEvent::SetSpeed(false);
    EXPECT_DOUBLE_EQ(4.0, catscene::NumberField(mover, "walkSpeed"));
}

TEST_F(PlayerMovementTest, ControlOffStopsReportsAndPushesAndFreezesRotation) {
    Load({catscene::Cat("Cat", catscene::CatOptions{})});
    sandbox.StepSeconds(0.3f);
    auto* rb = Body("Cat");
    PlayerMovementEvent::SetControllable(true);
    EXPECT_FALSE(rb->freezeRotation());

    RecordProbe<PlayerMovementEvent> probe;
    PlayerMovementEvent::SetControllable(false);
    EXPECT_TRUE(rb->freezeRotation());
    input().SetVirtualAxis("Vertical", 1.0f);
    const Vector3 before = rb->position();
    sandbox.StepSeconds(1.0f);
    EXPECT_EQ(0, probe.Count(PlayerMovementEvents::UpdateMovement));
    EXPECT_NEAR(0.0f, (rb->position() - before).magnitude(), 0.01f);

    PlayerMovementEvent::SetControllable(true);
    EXPECT_FALSE(rb->freezeRotation());
    sandbox.Step();
    EXPECT_EQ(1, probe.Count(PlayerMovementEvents::UpdateMovement));
}

TEST_F(PlayerMovementTest, NewPositionTeleportsTheBody) {
    Load({catscene::Cat("Cat", catscene::CatOptions{})});
    sandbox.Step();
    PlayerMovementEvent::SetNewPosition({3, 0.5f, -4});
    EXPECT_EQ(Vector3(3, 0.5f, -4), Body("Cat")->transform()->position());
    sandbox.StepSeconds(0.3f);
    EXPECT_NEAR(3.0f, Body("Cat")->position().x, 0.01f);
    EXPECT_NEAR(-4.0f, Body("Cat")->position().z, 0.01f);
}

// The speed starts at the sprint speed (6) and eases toward the walk speed (4) at 0.2 per second;
// holding Sprint turns the target back to 6 for as long as the button is held.
TEST_F(PlayerMovementTest, HoldingSprintSpeedsTheCatUp) {
    Load({catscene::Cat("Cat", catscene::CatOptions{}.At({18, 0.5f, 35}).Facing(180).NoClimb())});
    sandbox.StepSeconds(0.3f, kStep);
    auto* rb = Body("Cat");
    // Long enough for the smoothed input to settle; the speed has eased to about 5.1 by then.
    input().SetVirtualAxis("Vertical", 1.0f);
    sandbox.StepSeconds(3.0f, kStep);
    const float walking = Horizontal(rb->velocity()).magnitude();
    ASSERT_GT(walking, 5.0f);

    input().SetVirtualButton("Sprint", true);
    sandbox.StepSeconds(1.0f, kStep);
    const float sprinting = Horizontal(rb->velocity()).magnitude();
    // Back up toward 6: about 5.1 + 0.9 x (1 - e^(-0.2)) = 5.26 after a second, where walking on would
    // have eased down to 4.95.
    EXPECT_GT(sprinting, walking * 1.025f);
    sandbox.StepSeconds(1.0f, kStep);
    EXPECT_GT(Horizontal(rb->velocity()).magnitude(), sprinting * 1.02f) << "still held, still speeding up";

    input().SetVirtualButton("Sprint", false);
    sandbox.StepSeconds(1.0f, kStep);
    EXPECT_LT(Horizontal(rb->velocity()).magnitude(), sprinting);
}
