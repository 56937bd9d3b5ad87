/*
 * Checks the short camera dip that follows a landing, by raising movement events and reading the
 * camera's height after a known number of frames. The camera rests at 0.5, sinks to 0.4 and
 * returns, each way taking three frames.
 */
#include <gtest/gtest.h>

#include "engine/object/Transform.h"
#include "engine/time/Time.h"
#include "support/Sandbox.h"
#include "world/player/PlayerCameraJump.h"
#include "world/player/PlayerMovementEvent.h"

namespace {

class PlayerCameraJumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        sandbox.LoadSceneJson(R"({"objects": [{"name": "Cat", "children": [
            {"name": "Camera", "transform": {"position": [0, 0.5, 0]}, "components": [{"type": "PlayerCameraJump"}]}]}]})");
        camera = engine::SceneObject::Find("Cat/Camera")->transform();
        sandbox.Step();
    }
    // Local height, so the result is relative to the cat and not to the world.
    float Height() const { return camera->localPosition().y; }

    engine::test::Sandbox sandbox;
    engine::Transform* camera = nullptr;
};

}  // namespace

TEST_F(PlayerCameraJumpTest, LandingDipsTheCameraAndBringsItBack) {
    PlayerMovementEvent::JumpEnd();
    sandbox.Step(3);  // 0.05 s: the end of the dip
    EXPECT_NEAR(0.4f, Height(), 1e-3f);
    sandbox.Step(3);
    EXPECT_NEAR(0.5f, Height(), 1e-3f);
    sandbox.StepSeconds(0.5f);
    EXPECT_NEAR(0.5f, Height(), 1e-4f);
}

TEST_F(PlayerCameraJumpTest, OtherMovementRecordsDoNotBob) {
    PlayerMovementEvent::JumpStart();
    PlayerMovementEvent::UpdateMovement(0, 1, true);
    sandbox.Step(2);
    EXPECT_FLOAT_EQ(0.5f, Height());
}

TEST_F(PlayerCameraJumpTest, ASecondLandingRestartsFromThePartlyDippedHeight) {
    PlayerMovementEvent::JumpEnd();
    sandbox.Step(2);  // 0.033 s into the dip
    const float dipped = Height();
    EXPECT_LT(dipped, 0.5f);
    EXPECT_GT(dipped, 0.4f);
    PlayerMovementEvent::JumpEnd();
    float lowest = dipped;
    // Twelve frames, or 0.2 s, cover a whole new dip and return. The lowest point must still be
    // 0.4, not 0.1 below the height where the second landing began, and the camera must come back
    // to 0.5.
    for (int i = 0; i < 12; ++i) {
        sandbox.Step();
        lowest = std::min(lowest, Height());
    }
    EXPECT_NEAR(0.4f, lowest, 1e-3f);
    EXPECT_NEAR(0.5f, Height(), 1e-4f);
}

TEST_F(PlayerCameraJumpTest, TheBobFreezesWhileGameTimeIsStopped) {
    PlayerMovementEvent::JumpEnd();
    sandbox.Step(1);
    const float h = Height();
    engine::Time::SetTimeScale(0.0f);
    // Frames go on but game time does not, so the height must hold until the scale is restored.
    sandbox.Step(20);
    EXPECT_FLOAT_EQ(h, Height());
    engine::Time::SetTimeScale(1.0f);
    sandbox.StepSeconds(0.5f);
    EXPECT_NEAR(0.5f, Height(), 1e-4f);
}
