/*
 * Renders small lit scenes through the GL fixture and judges them by reading single pixels of the
 * captured frame. Each test adds its own objects to a shared camera, sun and wall through Load,
 * draws a frame, and then uses PixelAt to turn a world point into the pixel that shows it. The
 * expectations compare brightness or colour channels with a margin instead of matching exact
 * colours.
 */
#include <gtest/gtest.h>

#include "GlFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace {

// A camera at z = -5 looking along +Z at a wall at z = 2, the sun behind the camera turned 20 degrees
// towards +X, so a box in front of the wall throws its shadow on the wall to the right of it.
class ShadowAndModelDrawTest : public test::GlFixture {
protected:
    // The argument is spliced in straight after the wall's object, so it has to begin with a comma
    // and hold complete JSON objects. The wall is 0.2 thick and centred at z = 2.1, which puts its
    // near face at z = 2.0, the depth sampled below.
    void Load(const std::string& objects) {
        sandbox.LoadSceneJson(R"({"objects": [
            {"name": "Cam", "tag": "MainCamera", "transform": {"position": [0, 0, -5]},
             "components": [{"type": "Camera", "backgroundColor": "#102030", "cullingMask": 255}]},
            {"name": "Sun", "transform": {"rotation": [0, 20, 0]}, "components": [{"type": "Light", "intensity": 1.0}]},
            {"name": "Wall", "transform": {"position": [0, 0, 2.1], "scale": [8, 6, 0.2]},
             "components": [{"type": "MeshRenderer", "materials": [{"asset": "materials/wall"}]}]})" +
                              objects + "]}");
    }
    // Projects through the main camera, so a scene must be loaded first. The screen position is
    // cut to whole pixels, and the point has to lie on screen and in front of whatever else covers
    // that pixel.
    Color PixelAt(const CapturedFrame& f, Vector3 world) {
        Vector3 s = Camera::main()->WorldToScreenPoint(world);
        return f.At(static_cast<int>(s.x), static_cast<int>(s.y));
    }
    // The plain sum of the channels, so white is 3 and a margin of 0.15 is 0.05 per channel.
    static float Brightness(Color c) { return c.r + c.g + c.b; }
};

}  // namespace

// Light turned 20 degrees moves sideways by 2 * tan(20°), about 0.73, on its way from the box at z
// = 0 to the wall at z = 2, so the shadow is centred near x = 0.75. Seen from the camera, the box
// hides the wall only out to about x = 0.45, which leaves both sample points in view.
TEST_F(ShadowAndModelDrawTest, ABoxThrowsItsShadowOnTheWallBehindIt) {
    Load(R"(, {"name": "Blocker", "transform": {"position": [0, 0, 0], "scale": [0.6, 0.6, 0.6]},
              "components": [{"type": "MeshRenderer", "materials": [{"asset": "materials/cat"}]}]})");
    const CapturedFrame& f = DrawFrame();
    const Color shaded = PixelAt(f, {0.75f, 0.0f, 2.0f});
    const Color lit = PixelAt(f, {-0.75f, 0.0f, 2.0f});
    EXPECT_LT(Brightness(shaded), Brightness(lit) - 0.15f) << "the wall right of the box lies in its shadow";
    EXPECT_GT(Brightness(shaded), 0.3f) << "the ambient light still reaches the shadow";
}

// The same scene and the same two points as the shadow test, with castShadows turned off, so the
// two sides must now match to within 0.06.
TEST_F(ShadowAndModelDrawTest, ARendererThatCastsNoShadowLeavesTheWallLit) {
    Load(R"(, {"name": "Blocker", "transform": {"position": [0, 0, 0], "scale": [0.6, 0.6, 0.6]},
              "components": [{"type": "MeshRenderer", "castShadows": false, "materials": [{"asset": "materials/cat"}]}]})");
    const CapturedFrame& f = DrawFrame();
    const Color right = PixelAt(f, {0.75f, 0.0f, 2.0f});
    const Color left = PixelAt(f, {-0.75f, 0.0f, 2.0f});
    EXPECT_NEAR(Brightness(right), Brightness(left), 0.06f);
}

TEST_F(ShadowAndModelDrawTest, AModelFileDrawsInItsVertexColours) {
    // The granny's hair (grey) and the cat's leg (orange), each under a white material.
    Load(R"(, {"name": "Hair", "transform": {"position": [-1, 0, 0], "scale": [6, 6, 6]},
              "components": [{"type": "MeshRenderer", "mesh": "models/granny.gltf#Hair", "materials": [{"asset": "materials/model"}]}]},
            {"name": "Paw", "transform": {"position": [1.2, 0, 0], "rotation": [0, 90, 0], "scale": [5, 5, 5]},
              "components": [{"type": "MeshRenderer", "mesh": "models/cat.gltf#Leg", "materials": [{"asset": "materials/model"}]}]})");
    const CapturedFrame& f = DrawFrame();
    // Grey means red and blue nearly agree; the brightness check below then rules out a dark
    // pixel, which would pass that test too.
    const Color hair = PixelAt(f, {-1.0f, 0.45f, -0.6f});
    EXPECT_LT(std::abs(hair.r - hair.b), 0.12f) << "grey hair";
    EXPECT_GT(Brightness(hair), 1.2f);
    const Color paw = PixelAt(f, {1.2f, -0.15f, -0.2f});
    EXPECT_GT(paw.r, paw.b + 0.25f) << "an orange leg";
}
