// The cat as the play scene holds it, driven by a scripted input timeline.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/InputModule.h"
#include "engine/input/ScriptedInput.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "support/Sandbox.h"
#include "world/player/CatScene.h"
#include "world/player/PlayerData.h"
#include "world/player/PlayerMovementEvent.h"
#include "world/player/RecordProbe.h"

using engine::Vector3;

namespace {

// Kept in step with the example given to scene authors.
constexpr const char* kCat = R"(
{"name": "Cat", "layer": "Player", "tag": "Player", "transform": {"position": [0, 0.5, 0]},
 "components": [
   {"type": "RigidBody", "mass": 1, "constraints": 112},
   {"type": "CapsuleCollider", "radius": 0.25, "height": 1},
   {"type": "Animator"},
   {"type": "PlayerMovement", "groundCheck": {"ref": "Cat/GroundCheck"}, "groundMask": 256},
   {"type": "PlayerWallClimb", "climbCheckMask": 1}],
 "children": [
   {"name": "GroundCheck", "transform": {"position": [0, -0.5, 0]}},
   {"name": "Camera", "tag": "MainCamera", "transform": {"position": [0, 0.35, 0.1]},
    "components": [{"type": "Camera", "fieldOfView": 60, "nearClipPlane": 0.05},
                   {"type": "PlayerCameraLook"}, {"type": "PlayerCameraJump"}],
    "children": [{"name": "Leg", "layer": "CatLeg", "transform": {"position": [0.12, -0.2, 0.3]}}]}]},
{"name": "PlayerData", "components": [{"type": "PlayerData", "playerTransform": {"ref": "Cat"},
   "playerCamera": {"ref": "Cat/Camera", "component": "Camera"}, "playerCatLeg": {"ref": "Cat/Camera/Leg"}}]}
)";

// Heading on the ground plane, in degrees: 0 faces +z, 90 faces +x. atan2 wraps at 180, so a turn
// of 190 degrees reads as -170.
float YawOf(const engine::Transform* t) {
    const Vector3 f = t->forward();
    return std::atan2(f.x, f.z) * engine::Mathf::Rad2Deg;
}

}  // namespace

// One unbroken timeline, so each step length below depends on those before it: 1.5 s of turning,
// 1.45 s of walking, 150 frames around the jump, then 3 s to come to rest. Changing one of them
// shifts what the later samples see.
TEST(CatPlayTest, WalksLooksJumpsAndLandsUnderScriptedInput) {
    engine::test::Sandbox sandbox;
    // kCat holds two comma-separated objects, and Scene pastes the string into its objects array
    // after the house, so both become root objects.
    sandbox.LoadSceneJson(catscene::Scene({kCat}));
    RecordProbe<PlayerMovementEvent> probe;
    auto* cat = engine::SceneObject::Find("Cat");
    auto* rb = cat->GetComponent<engine::RigidBody>();
    auto* camera = engine::SceneObject::Find("Cat/Camera")->transform();
    ASSERT_EQ(cat->transform(), PlayerData::PlayerTransform());
    ASSERT_EQ(camera->gameObject()->GetComponent<engine::Camera>(), PlayerData::PlayerCamera());
    ASSERT_EQ(engine::SceneObject::Find("Cat/Camera/Leg"), PlayerData::PlayerCatLeg());

    // Walk away from the wall (turn round first), then jump while walking.
    sandbox.engine().Module<engine::InputModule>().Play(engine::ScriptedInput::FromJson(R"({"events": [
        {"at": 0.3, "look": [30, 0], "for": 1.0},
        {"at": 1.5, "axis": "Vertical", "value": 1},
        {"at": 3.0, "tap": "Jump"},
        {"at": 5.0, "axis": "Vertical", "value": 0}]})",
                                                                                        "script"));
    sandbox.StepSeconds(1.5f);
    const float yaw = YawOf(cat->transform());
    // The sign is dropped because a turn near 180 degrees can read as either +180 or -180.
    EXPECT_GT(std::fabs(yaw), 150.0f);  // about 3 degrees a frame for a second
    // Taken as the Vertical axis goes on, so the distance checked later is walking alone.
    const Vector3 start = rb->position();

    float lowestCamera = camera->localPosition().y;
    // Stops at 2.95 s, just short of the jump tap at 3.0 s, so groundY is the walking height.
    sandbox.StepSeconds(1.45f);
    const float groundY = rb->position().y;
    float highest = groundY;
    // Stepped frame by frame because the peak of the jump and the dip of the camera are brief and
    // would be missed between longer steps.
    for (int i = 0; i < 150; ++i) {
        sandbox.Step();
        highest = std::max(highest, rb->position().y);
        lowestCamera = std::min(lowestCamera, camera->localPosition().y);
    }
    EXPECT_EQ(1, probe.Count(PlayerMovementEvents::JumpStart));
    EXPECT_EQ(1, probe.Count(PlayerMovementEvents::JumpEnd));
    EXPECT_GT(highest - groundY, 0.5f);
    EXPECT_LT(lowestCamera, 0.35f - 0.05f);  // the landing bob

    // The axis went back to 0 at 5.0 s; this runs well past it so that speed and camera bob can
    // settle.
    sandbox.StepSeconds(3.0f);
    const Vector3 walked = rb->position() - start;
    // Unit vector of the yaw measured before the walk; a yaw of 180 gives (0, 0, -1), away from
    // the wall. The dot product counts progress along it and ignores sideways drift.
    const Vector3 heading{std::sin(yaw * engine::Mathf::Deg2Rad), 0, std::cos(yaw * engine::Mathf::Deg2Rad)};
    EXPECT_GT(Vector3::Dot(walked, heading), 5.0f);
    EXPECT_NEAR(0.35f, camera->localPosition().y, 1e-4f);
    EXPECT_NEAR(0.0f, rb->velocity().x, 1e-3f);  // stopped dead once the input died down
    EXPECT_NEAR(0.0f, rb->velocity().z, 1e-3f);
    EXPECT_NEAR(1.0f, cat->transform()->up().y, 1e-4f);  // still upright
}
