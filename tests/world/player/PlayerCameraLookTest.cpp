/*
 * Checks how mouse axes and look events turn the cat's body and tilt its camera. Input moves a
 * target, and the body's yaw and the camera's pitch follow it smoothly over later frames, so most
 * tests feed input for some frames, set the axes back to zero and wait two seconds before they
 * compare angles. The last test calls the smoothing function directly, without a scene.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/InputModule.h"
#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "support/Sandbox.h"
#include "world/player/PlayerCameraLook.h"
#include "world/player/PlayerCameraLookEvent.h"
#include "world/player/RecordProbe.h"

using engine::Vector3;

namespace {

// A body turned 30 degrees with the look's camera as its child.
class PlayerCameraLookTest : public ::testing::Test {
protected:
    // The camera is authored with a tilt of 25 degrees, yet the first test expects it level, so
    // the look does not take its starting pitch from the scene.
    void SetUp() override {
        sandbox.LoadSceneJson(R"({"objects": [
          {"name": "Cat", "transform": {"rotation": [0, 30, 0]}, "children": [
            {"name": "Camera", "transform": {"position": [0, 0.5, 0], "rotation": [25, 0, 0]},
             "components": [{"type": "PlayerCameraLook"}]}]}]})");
        body = engine::SceneObject::Find("Cat")->transform();
        camera = engine::SceneObject::Find("Cat/Camera")->transform();
        sandbox.Step();
    }

    engine::InputModule& input() { return sandbox.engine().Module<engine::InputModule>(); }

    // Degrees above the horizon that the camera looks (negative: down).
    float Pitch() const {
        // Rounding can push f.y slightly past 1, where asin gives NaN, so it is clamped first.
        const Vector3 f = camera->forward();
        return std::asin(engine::Mathf::Clamp(f.y, -1.0f, 1.0f)) * engine::Mathf::Rad2Deg;
    }
    // atan2 folds the result into -180 to 180, so a body turned to 390 degrees reads as 30.
    float Yaw() const {
        const Vector3 f = body->forward();
        return std::atan2(f.x, f.z) * engine::Mathf::Rad2Deg;
    }
    // Zero when the body stands upright, since its up vector then has y = 1.
    float TiltOfBody() const { return std::fabs(body->up().y - 1.0f); }

    engine::test::Sandbox sandbox;
    engine::Transform* body = nullptr;
    engine::Transform* camera = nullptr;
};

}  // namespace

TEST_F(PlayerCameraLookTest, StartsFromTheBodyYawAndALevelCamera) {
    sandbox.Step(5);
    EXPECT_NEAR(30.0f, Yaw(), 1e-3f);
    EXPECT_NEAR(0.0f, Pitch(), 1e-3f);
}

TEST_F(PlayerCameraLookTest, HorizontalDragTurnsTheBodyAndVerticalDragTiltsTheCamera) {
    RecordProbe<PlayerCameraLookEvent> probe;
    input().SetVirtualAxis("Mouse X", 2.0f);  // 2 degrees per frame at sensitivity 100
    input().SetVirtualAxis("Mouse Y", 1.0f);  // dragging up looks up
    sandbox.Step(10);
    input().SetVirtualAxis("Mouse X", 0.0f);
    input().SetVirtualAxis("Mouse Y", 0.0f);
    // The smoothing lags behind the input, so it gets time to settle. The targets are 30 + 10 * 2
    // = 50 for yaw and 10 * 1 = 10 for pitch.
    sandbox.StepSeconds(2.0f);
    EXPECT_NEAR(50.0f, Yaw(), 1e-2f);
    EXPECT_NEAR(10.0f, Pitch(), 1e-2f);
    EXPECT_NEAR(0.0f, camera->localPosition().x, 1e-6f);
    // The raw axes are reported every frame.
    ASSERT_GE(probe.records.size(), 10u);
    EXPECT_EQ(PlayerCameraLookEvents::UpdateRotation, probe.records[0].Event);
    EXPECT_FLOAT_EQ(2.0f, probe.records[0].Horizontal);
    EXPECT_FLOAT_EQ(1.0f, probe.records[0].Vertical);
}

TEST_F(PlayerCameraLookTest, PitchTargetNeverStoresTheOvershoot) {
    input().SetVirtualAxis("Mouse Y", -50.0f);  // far past the lower limit
    // Twenty frames at -50 ask for about -1000 degrees. If that sum were kept, the single degree
    // back up below would leave the camera stuck at -90 instead of -89.
    sandbox.Step(20);
    input().SetVirtualAxis("Mouse Y", 0.0f);
    sandbox.StepSeconds(2.0f);
    EXPECT_NEAR(-90.0f, Pitch(), 0.05f);
    // One degree back up moves away from the limit at once.
    input().SetVirtualAxis("Mouse Y", 1.0f);
    sandbox.Step();
    input().SetVirtualAxis("Mouse Y", 0.0f);
    sandbox.StepSeconds(2.0f);
    EXPECT_NEAR(-89.0f, Pitch(), 0.05f);
}

TEST_F(PlayerCameraLookTest, NewRotationIsReachedSmoothly) {
    // A pitch of 370 is taken as 10, and positive means down, which Pitch() reports as -10.
    PlayerCameraLookEvent::SetNewRotation(370.0f, 45.0f);  // pitch 10 down, yaw 45
    sandbox.Step();
    const float firstYaw = Yaw();
    EXPECT_GT(firstYaw, 30.0f);
    EXPECT_LT(firstYaw, 40.0f);  // no snap
    // One frame has already passed, so this brings the total to 0.2 s. By then about nine tenths
    // of the way is done: the yaw has covered 12.75 to 14.25 of its 15 degrees.
    sandbox.StepSeconds(0.2f - sandbox.kFrame);
    const float share = (Yaw() - 30.0f) / 15.0f;
    EXPECT_GT(share, 0.85f);
    EXPECT_LT(share, 0.95f);
    EXPECT_NEAR(0.9f, -Pitch() / 10.0f, 0.05f);
    sandbox.StepSeconds(2.0f);
    EXPECT_NEAR(45.0f, Yaw(), 1e-2f);
    EXPECT_NEAR(-10.0f, Pitch(), 1e-2f);
    EXPECT_LT(TiltOfBody(), 1e-5f);
}

TEST_F(PlayerCameraLookTest, YawIsNotWrappedSoAFullTurnSpinsTheLongWay) {
    PlayerCameraLookEvent::SetNewRotation(0.0f, 30.0f + 360.0f);
    bool facedBackwards = false;
    for (int i = 0; i < 120; ++i) {
        sandbox.Step();
        // The yaw is sampled once per frame and can move many degrees in between, so anything
        // within 20 degrees of straight back counts.
        if (std::fabs(std::fabs(Yaw()) - 180.0f) < 20.0f) facedBackwards = true;
    }
    EXPECT_TRUE(facedBackwards);
    EXPECT_NEAR(30.0f, Yaw(), 1e-2f);
}

TEST_F(PlayerCameraLookTest, WhileOffInputIsLostAndNothingIsReported) {
    PlayerCameraLookEvent::SetControllable(false);
    // Created after the switch-off, so that event is not among its records and the list can be
    // expected to be empty.
    RecordProbe<PlayerCameraLookEvent> probe;
    input().SetVirtualAxis("Mouse X", 5.0f);
    sandbox.Step(30);
    EXPECT_TRUE(probe.records.empty());
    EXPECT_NEAR(30.0f, Yaw(), 1e-3f);

    // A new rotation set while off is taken, and reached once control returns.
    PlayerCameraLookEvent::SetNewRotation(0.0f, 60.0f);
    // The axis is released before control returns; otherwise it would add to the target of 60.
    input().SetVirtualAxis("Mouse X", 0.0f);
    sandbox.Step(30);
    EXPECT_NEAR(30.0f, Yaw(), 1e-3f);
    PlayerCameraLookEvent::SetControllable(true);
    sandbox.StepSeconds(2.0f);
    EXPECT_NEAR(60.0f, Yaw(), 1e-2f);
    EXPECT_EQ(PlayerCameraLookEvents::UpdateRotation, probe.records.back().Event);
}

TEST(PlayerCameraLookSmoothing, StopsAtTheTargetWithoutOvershoot) {
    struct Case {
        float from, to, velocity;
    } cases[] = {{0, 10, 0}, {10, 0, 0}, {0, 10, 50}, {5, 5, 0}, {-20, 20, -40}};
    for (const Case& c : cases) {
        // The velocity is passed by reference and carries over from call to call, so each case
        // needs its own.
        float v = c.velocity;
        float x = c.from;
        bool passed = false;
        for (int i = 0; i < 300; ++i) {
            x = PlayerCameraLook::SmoothDamp(x, c.to, v, 0.1f, 1.0f / 60.0f);
            // Positive only when x lies beyond the target in the direction of travel. Going from 0
            // to 10, x = 10.5 gives 10 * 0.5 = 5; going from 10 to 0, x = -0.5 gives 5 as well.
            if ((c.to - c.from) * (x - c.to) > 0.0f) passed = true;
        }
        EXPECT_FALSE(passed) << c.from << " -> " << c.to;
        EXPECT_NEAR(c.to, x, 1e-3f) << c.from << " -> " << c.to;
    }
    float v = 0.0f;
    // With zero frame time and no distance left, the value and the velocity must stay as they are
    // and not turn into NaN.
    EXPECT_FLOAT_EQ(3.0f, PlayerCameraLook::SmoothDamp(3.0f, 3.0f, v, 0.1f, 0.0f));
    EXPECT_FLOAT_EQ(0.0f, v);
}
