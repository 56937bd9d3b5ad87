/*
 * Draws one skinned sphere and checks where it appears, before and after its blend shape is
 * applied, and that it vanishes when it has no mesh or its object is inactive. SetUp loads the
 * scene and keeps a pointer to the component, which the tests then change between frames. Drawn
 * decides whether an object covers a world point by how far the pixel there lies from the camera's
 * clear colour.
 */
#include <gtest/gtest.h>

#include "GlFixture.h"
#include "engine/anim/SkinnedMesh.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

// A camera at z = -5 looking along +Z with a light, and one skinned sphere at the origin whose
// "Punch" shape moves it 1.5 units to the right at full weight.
class SkinnedMeshDrawTest : public test::GlFixture {
protected:
    // Has to match the camera's backgroundColor below: #102030 is 16, 32, 48 out of 255. If the
    // two drift apart, Drawn reports empty background as an object.
    const Color kClear{16 / 255.0f, 32 / 255.0f, 48 / 255.0f, 1};

    // The base SetUp runs before the scene is loaded. The shape's offset is in the object's own
    // space, so the 0.6 scale turns 2.5 into 1.5 world units.
    void SetUp() override {
        GlFixture::SetUp();
        sandbox.LoadSceneJson(R"({"objects": [
            {"name": "Cam", "tag": "MainCamera", "transform": {"position": [0, 0, -5]},
             "components": [{"type": "Camera", "backgroundColor": "#102030", "cullingMask": 255}]},
            {"name": "Sun", "components": [{"type": "Light", "intensity": 1.0}]},
            {"name": "Glove", "transform": {"scale": [0.6, 0.6, 0.6]},
             "components": [{"type": "SkinnedMesh", "mesh": "Sphere", "materials": [{"asset": "materials/cat"}],
                             "blendShapes": ["Punch"], "blendShapeOffsets": [[2.5, 0, 0]]}]}]})");
        glove = SceneObject::Find("Glove")->GetComponent<SkinnedMesh>();
    }
    bool Drawn(const CapturedFrame& f, Vector3 world) {
        Vector3 s = Camera::main()->WorldToScreenPoint(world);
        return Distance(f.At(static_cast<int>(s.x), static_cast<int>(s.y)), kClear) > 0.3f;
    }

    SkinnedMesh* glove = nullptr;
};

TEST_F(SkinnedMeshDrawTest, DrawnWithItsMaterialAndMovedByItsBlendShape) {
    ASSERT_NE(glove, nullptr);
    const CapturedFrame& rest = DrawFrame();
    EXPECT_TRUE(Drawn(rest, {0, 0, 0})) << "at rest it stands where its object is";
    EXPECT_FALSE(Drawn(rest, {1.5f, 0, 0}));
    // The camera looks straight at the origin, so the middle pixel shows the sphere.
    const Color c = rest.At(kWidth / 2, kHeight / 2);
    EXPECT_GT(c.r, c.b) << "in its material's orange";

    // Weights run in percent, so 100 applies the whole offset. The rest frame has been read
    // completely by this point, before the next DrawFrame.
    glove->SetBlendShapeWeight(0, 100.0f);
    const CapturedFrame& punched = DrawFrame();
    EXPECT_TRUE(Drawn(punched, {1.5f, 0, 0})) << "the full shape moved it right";
    EXPECT_FALSE(Drawn(punched, {0, 0, 0}));
}

TEST_F(SkinnedMeshDrawTest, NothingIsDrawnWithoutAMeshOrWhileHidden) {
    glove->SetSharedMesh("");
    EXPECT_FALSE(Drawn(DrawFrame(), {0, 0, 0}));
    // With the mesh back in place, an empty pixel in the next frame can be put down to the
    // inactive object alone.
    glove->SetSharedMesh("Sphere");
    glove->gameObject()->SetActive(false);
    EXPECT_FALSE(Drawn(DrawFrame(), {0, 0, 0}));
}

}  // namespace
