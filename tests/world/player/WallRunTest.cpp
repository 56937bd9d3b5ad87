/*
 * Checks what WallRun does to a rigid body and a camera when the cat is in the air beside a wall,
 * when it jumps off, and when it is near the ground. The fixture builds a scene with one cat and
 * looks up its components. Each test then steps frames and reads gravity, velocity, tilt or field
 * of view, giving the eased values a second to settle before comparing them with their targets.
 */
#include <gtest/gtest.h>

#include "engine/input/InputModule.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "support/Sandbox.h"
#include "world/player/CatScene.h"
#include "world/player/WallRun.h"

using engine::Vector3;

namespace {

// Facing +x beside the wall, which is then on the body's left.
class WallRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        sandbox.LoadSceneJson(catscene::Scene({catscene::Cat(
            "Runner",
            catscene::CatOptions{}
                .At({0, 3, catscene::kWallFaceZ - 0.35f})
                .Facing(90)
                .NoMovement()
                .NoClimb()
                .With(R"(, {"type": "WallRun", "cam": {"ref": "Runner/Camera", "component": "Camera"},
                                 "fov": 60, "wallRunfov": 80, "wallRunfovTime": 10, "camTilt": 15,
                                 "camTiltTime": 10, "wallRunGravity": 2, "wallRunJumpForce": 0.05})"))}));
        auto* runner = engine::SceneObject::Find("Runner");
        rb = runner->GetComponent<engine::RigidBody>();
        wallRun = runner->GetComponent<WallRun>();
        cam = engine::SceneObject::Find("Runner/Camera")->GetComponent<engine::Camera>();
        // Starts the view at the component's own resting "fov", so any widening comes from the
        // wall run.
        cam->fieldOfView = 60;
    }

    engine::test::Sandbox sandbox;
    engine::RigidBody* rb = nullptr;
    WallRun* wallRun = nullptr;
    engine::Camera* cam = nullptr;
};

}  // namespace

TEST_F(WallRunTest, AirborneBesideAWallItHangsWidensAndTilts) {
    // After three frames the easing is still under way, so tilt and view are only bounded here;
    // the exact targets are checked a second later.
    sandbox.Step(3);
    EXPECT_FALSE(rb->useGravity());
    EXPECT_LT(wallRun->Tilt(), 0.0f);  // wall on the left
    EXPECT_GT(wallRun->Tilt(), -15.0f);
    EXPECT_GT(cam->fieldOfView, 60.0f);
    sandbox.StepSeconds(1.0f);
    EXPECT_NEAR(-15.0f, wallRun->Tilt(), 0.1f);
    EXPECT_NEAR(80.0f, cam->fieldOfView, 0.1f);
    // Its own small pull replaces gravity.
    EXPECT_GT(rb->velocity().y, -3.0f);
}

TEST_F(WallRunTest, JumpPushesUpAndAwayFromTheWall) {
    sandbox.Step(3);
    sandbox.engine().Module<engine::InputModule>().TapVirtualButton("Jump");
    sandbox.Step(1, 0.02f);
    sandbox.Step(1, 0.02f);
    EXPECT_GT(rb->velocity().y, 0.0f);
    EXPECT_LT(rb->velocity().z, 0.0f);  // the wall's normal points back along -z
}

TEST_F(WallRunTest, NearTheGroundItRunsNormallyAndTheViewEasesBack) {
    // Lets the tilt and view move away from rest first; otherwise the final 0 and 60 could simply
    // be untouched starting values.
    sandbox.StepSeconds(0.5f);
    // Only the height changes, from 3 at the start to 0.5; the distance to the wall stays 0.35, so
    // it is the nearby ground that ends the run.
    rb->SetPosition({0, 0.5f, catscene::kWallFaceZ - 0.35f});
    sandbox.StepSeconds(1.0f);
    EXPECT_TRUE(rb->useGravity());
    EXPECT_NEAR(0.0f, wallRun->Tilt(), 0.1f);
    EXPECT_NEAR(60.0f, cam->fieldOfView, 0.1f);
}
