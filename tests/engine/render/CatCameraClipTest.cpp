// The play scene's first-person camera against the house's walls: the eye and the whole near plane
// stay inside the cat's own collider, so no wall can cut into the view, and the cat's leg stays in
// sight while it climbs.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "GlFixture.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/input/ScriptedInput.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/RenderModule.h"
#include "engine/scene/Project.h"
#include "engine/scene/SceneManagerImpl.h"
#include "support/FirstPlay.h"

using namespace engine;

namespace {

std::array<Vector3, 4> NearPlaneCorners(const Camera& camera) {
    std::array<Vector3, 4> out;
    int i = 0;
    for (float x : {0.0f, 1.0f})
        for (float y : {0.0f, 1.0f}) out[i++] = camera.ViewportToWorldPoint({x, y, camera.nearClipPlane});
    return out;
}

// How far inside the capsule (upright, centred on its object) a world point lies; negative outside.
float DepthInside(const CapsuleCollider& capsule, Vector3 world) {
    Vector3 p = capsule.transform()->InverseTransformPoint(world);
    float reach = std::max(0.0f, capsule.height() * 0.5f - capsule.radius());
    Vector3 axis{0, std::clamp(p.y, -reach, reach), 0};
    return capsule.radius() - (p - axis).magnitude();
}

// Layers a wall, the ceiling or furniture can be on.
int HouseMask() {
    return LayerMask::GetMask({"Default", "Ground", "Climbable"});
}

}  // namespace

TEST(CatCameraClipTest, EyeAndNearPlaneStayInsideTheCatAtEveryPitchBobAndWindowShape) {
    test::Sandbox sandbox;
    sandbox.engine().scenes().LoadNow("Level 1");
    sandbox.Step();
    auto* capsule = SceneObject::Find("Cat")->GetComponent<CapsuleCollider>();
    auto* eye = SceneObject::Find("Cat/Camera");
    auto* camera = eye->GetComponent<Camera>();
    // The look's pitch limits and the landing bob's dip, as the cat's camera keeps them.
    const Vector2 pitchLimits{-90.0f, 90.0f};
    const float rest = eye->transform()->localPosition().y;
    const float dip = 0.1f;
    ASSERT_TRUE(capsule && camera);
    // From an old monitor to a super-wide one, as the window can be resized to.
    for (auto [w, h] : {std::pair{1024, 768}, {1280, 720}, {2560, 1080}, {5120, 1440}, {3840, 1000}}) {
        Screen::SetResolution(w, h);
        for (float height : {rest, rest - dip}) {
            Vector3 local = eye->transform()->localPosition();
            eye->transform()->SetLocalPosition({local.x, height, local.z});
            for (float pitch = pitchLimits.x; pitch <= pitchLimits.y; pitch += 15.0f) {
                eye->transform()->SetLocalEulerAngles({pitch, 0, 0});
                SCOPED_TRACE(testing::Message()
                             << w << "x" << h << " height " << height << " pitch " << pitch);
                EXPECT_GT(DepthInside(*capsule, eye->transform()->position()), 0.05f);
                for (Vector3 corner : NearPlaneCorners(*camera))
                    EXPECT_GT(DepthInside(*capsule, corner), 0.0f);
            }
        }
    }
}

namespace {

class CatAtTheWallTest : public test::GlFixture {
protected:
    // Whether the cat's leg shows in the frame: the frame changes when it is hidden.
    bool LegInView() {
        auto* leg = SceneObject::Find("Cat/Camera/Leg")->GetComponent<MeshRenderer>();
        CapturedFrame with = DrawFrame();
        leg->SetEnabled(false);
        const CapturedFrame& without = DrawFrame();
        leg->SetEnabled(true);
        return with.rgba != without.rgba;
    }
};

}  // namespace

TEST_F(CatAtTheWallTest, ClimbingAndDroppingNeverPutsTheNearPlaneInTheWallAndTheLegStaysInSight) {
    test::SkipFirstPlayTutorial();  // its first-input turn would aim the run elsewhere
    sandbox.engine().scenes().LoadNow("Level 1");
    sandbox.Step();
    // Turn to the west wall, run into it and climb to the ceiling, then let go and slide down.
    sandbox.engine().Module<InputModule>().Play(ScriptedInput::FromJson(R"({"events": [
        {"at": 0.2, "look": [-30, 0], "for": 0.5},
        {"at": 0.8, "axis": "Vertical", "value": 1},
        {"at": 4.0, "axis": "Vertical", "value": 0}]})",
                                                                        "climb"));
    auto* cat = SceneObject::Find("Cat")->transform();
    auto* camera = SceneObject::Find("Cat/Camera")->GetComponent<Camera>();
    float highest = 0.0f;
    bool reachedWall = false;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        sandbox.Step();
        highest = std::max(highest, cat->position().y);
        reachedWall |= cat->position().x < -9.5f;
        for (Vector3 corner : NearPlaneCorners(*camera)) {
            ASSERT_FALSE(Physics::CheckSphere(corner, 0.001f, HouseMask()))
                << "frame " << frame << ": near plane inside the house at " << corner.x << ", " << corner.y
                << ", " << corner.z;
        }
        if (reachedWall && frame % 60 == 0) {
            EXPECT_TRUE(LegInView()) << "frame " << frame << ", cat at height " << cat->position().y;
        }
    }
    EXPECT_TRUE(reachedWall);
    EXPECT_GT(highest, 2.0f) << "climbed to the ceiling";
    EXPECT_LT(cat->position().y, 0.6f) << "and slid back down";
    EXPECT_TRUE(LegInView()) << "on the floor, facing the wall";
}
