/*
 * Draws small scenes through the real renderer and checks the pixels that come back. Most tests
 * build a scene from JSON, capture a frame with DrawFrame and sample it, either at fixed pixels or
 * where the main camera projects a known world point. Together they cover meshes, property blocks,
 * camera stacks, outlines, particles and ambient light. DrawFrame returns a reference to the
 * render module's captured frame, so a test finishes reading one frame, or copies its colours,
 * before drawing the next.
 */
#include <gtest/gtest.h>

#include "GlFixture.h"
#include "engine/render/AmbientLight.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/RenderModule.h"
#include "engine/render/gl/SceneDrawer.h"

using namespace engine;

namespace {

class SceneDrawTest : public test::GlFixture {
protected:
    // The same colour as the "#102030" background in Load; change both together.
    const Color kClear{16 / 255.0f, 32 / 255.0f, 48 / 255.0f, 1};
    const Color kOrange{0xE0 / 255.0f, 0xA0 / 255.0f, 0x50 / 255.0f, 1};

    // A camera at z = -5 looking along +Z, a light along it, and `objects` (JSON) after them.
    void Load(const std::string& objects) {
        // The text is spliced in straight after the last object, so a non-empty `objects` must
        // begin with a comma. The mask 255 is bits 0 to 7, so this camera draws layers 0-7 only.
        sandbox.LoadSceneJson(R"({"objects": [
            {"name": "Cam", "tag": "MainCamera", "transform": {"position": [0, 0, -5]},
             "components": [{"type": "Camera", "backgroundColor": "#102030", "cullingMask": 255}]},
            {"name": "Sun", "components": [{"type": "Light", "intensity": 1.0}]})" +
                              objects + "]}");
    }
    Color PixelAt(const CapturedFrame& f, Vector3 world) {
        // Projects through the main camera, so the scene must have one and the point must fall
        // inside the frame. The result is cut down to a whole pixel.
        Vector3 s = Camera::main()->WorldToScreenPoint(world);
        return f.At(static_cast<int>(s.x), static_cast<int>(s.y));
    }
};

}  // namespace

TEST_F(SceneDrawTest, BoxIsDrawnWhereTheCameraMathPutsIt) {
    Load(R"(, {"name": "Box", "transform": {"position": [1.5, 0.5, 0], "scale": [0.8, 0.8, 0.8]},
              "components": [{"type": "MeshRenderer", "mesh": "Box", "materials": [{"asset": "materials/cat"}]}]})");
    const CapturedFrame& f = DrawFrame();
    ASSERT_EQ(f.width, kWidth);
    ASSERT_EQ(f.height, kHeight);
    // The box is 0.8 wide, so its near face lies 0.4 in front of its centre, at z = -0.4.
    Color box = PixelAt(f, {1.5f, 0.5f, -0.4f});
    EXPECT_GT(Distance(box, kClear), 0.5f) << "the box covers its projected centre";
    EXPECT_GT(box.r, box.b) << "lit in its material's orange";
    // Shading changes the brightness, so the ratio of red to green is compared instead: 0xE0 /
    // 0xA0 = 224 / 160 = 1.4.
    EXPECT_NEAR(box.r / box.g, kOrange.r / kOrange.g, 0.1f);
    // The mirror image of the box's position; a picture flipped left to right would show the box
    // here.
    EXPECT_LT(Distance(PixelAt(f, {-1.5f, 0.5f, 0}), kClear), 0.02f)
        << "+X is on the right, the left stays clear";
    EXPECT_LT(Distance(f.At(2, 2), kClear), 0.02f);
}

struct PrimitiveCase {
    const char* mesh;
    // JSON text, pasted as it is into the scene's "rotation" value.
    const char* rotation;
};

// GoogleTest finds this by name and prints the mesh in its messages instead of the struct's raw
// bytes.
void PrintTo(const PrimitiveCase& c, std::ostream* os) {
    *os << c.mesh;
}

class PrimitiveDrawTest : public SceneDrawTest, public ::testing::WithParamInterface<PrimitiveCase> {};

TEST_P(PrimitiveDrawTest, ShowsInItsPropertyBlockColour) {
    // The shape has no position, so it sits at the origin, straight ahead of the camera, and
    // covers the centre pixel sampled below.
    Load(std::string(R"(, {"name": "Shape", "transform": {"rotation": )") + GetParam().rotation +
         R"(, "scale": [0.3, 0.3, 0.3]}, "components": [{"type": "MeshRenderer", "mesh": ")" +
         GetParam().mesh + R"(", "materials": [{"asset": "materials/cat"}]}]})");
    auto* r = SceneObject::Find("Shape")->GetComponent<MeshRenderer>();
    MaterialPropertyBlock block;
    block.SetColor("_Color", Color(0, 1, 0, 1));
    r->SetPropertyBlock(block);
    const CapturedFrame& f = DrawFrame();
    Color c = f.At(kWidth / 2, kHeight / 2);
    // The shared material is orange, with more red than green, so a clear lead for green can only
    // come from the block.
    EXPECT_GT(c.g, c.r + 0.2f) << "the block's colour wins over the shared material";
    EXPECT_GT(c.g, c.b + 0.1f);
}

// Plane and quad face the camera: the plane turned up from the floor, the quad as it is (its front
// looks down -Z).
INSTANTIATE_TEST_SUITE_P(
    Primitives, PrimitiveDrawTest,
    ::testing::Values(PrimitiveCase{"Box", "[20, 30, 0]"}, PrimitiveCase{"Sphere", "[0, 0, 0]"},
                      PrimitiveCase{"Capsule", "[0, 0, 0]"}, PrimitiveCase{"Cylinder", "[10, 0, 0]"},
                      PrimitiveCase{"Plane", "[-90, 0, 0]"}, PrimitiveCase{"Quad", "[0, 0, 0]"}),
    [](const auto& info) { return std::string(info.param.mesh); });

// Follows the centre pixel through three states: the wall alone, the overlay camera stacked on
// top, then neither. The overlay's mask 512 is 1 << 9, which is layer 9 alone.
TEST_F(SceneDrawTest, CullingMaskAndOverlayStackChooseWhatEachCameraDraws) {
    // The base camera sees layers 0-7; the overlay camera in its stack sees only layer 9, on top of
    // everything the base drew, even behind the wall.
    Load(R"(, {"name": "Wall", "transform": {"position": [0, 0, 0], "scale": [3, 3, 0.2]},
              "components": [{"type": "MeshRenderer", "materials": [{"asset": "materials/wall"}]}]},
            {"name": "Hidden", "layer": 9, "transform": {"position": [0, 0, 2]},
              "components": [{"type": "MeshRenderer", "materials": [{"asset": "materials/cat"}]}]},
            {"name": "Overlay", "transform": {"position": [0, 0, -5]},
              "components": [{"type": "Camera", "overlay": true, "cullingMask": 512, "depth": -10}]})");
    auto* wall = SceneObject::Find("Wall")->GetComponent<MeshRenderer>();
    // Taken before the overlay joins the stack, so this is the wall as the base camera alone draws
    // it. The colour is copied, as later frames are compared with it.
    Color wallColour = DrawFrame().At(kWidth / 2, kHeight / 2);
    EXPECT_GT(Distance(wallColour, kClear), 0.1f);
    // The wall reaches 1.5 from its centre and the hidden box only 0.5, so this point tests the
    // wall away from the box.
    EXPECT_GT(Distance(PixelAt(DrawFrame(), {1.3f, 1.3f, 0}), kClear), 0.1f)
        << "the wall is drawn by the base";

    auto* base = SceneObject::Find("Cam")->GetComponent<Camera>();
    base->stack.emplace_back(SceneObject::Find("Overlay")->GetComponent<Camera>());
    Color stacked = DrawFrame().At(kWidth / 2, kHeight / 2);
    EXPECT_GT(stacked.r, stacked.b) << "the layer-9 box shows through, drawn by the overlay";
    EXPECT_GT(Distance(stacked, wallColour), 0.1f);

    // With the wall gone nothing stands in front of the layer-9 box, so only the base camera's
    // mask keeps it out of the picture.
    wall->SetEnabled(false);
    base->stack.clear();
    EXPECT_LT(Distance(DrawFrame().At(kWidth / 2, kHeight / 2), kClear), 0.02f)
        << "a disabled renderer and a layer outside the mask draw nothing";
}

TEST_F(SceneDrawTest, OutlineDrawsARimOutsideTheSilhouette) {
    Load(R"(, {"name": "Prop", "transform": {"scale": [1, 1, 1]},
              "components": [{"type": "MeshRenderer", "materials": [{"asset": "materials/wall"}]},
                             {"type": "Outline", "color": "#FF00FF", "width": 3}]})");
    const CapturedFrame& f = DrawFrame();
    // The box's left edge on screen, then a few pixels beyond it.
    Vector3 edge = Camera::main()->WorldToScreenPoint({-0.5f, 0, -0.5f});
    int y = kHeight / 2;
    bool rim = false;
    // Looks at five columns, from four pixels left of the edge up to the edge itself. One magenta
    // pixel is enough, so the rim need not start at an exact column.
    for (int x = static_cast<int>(edge.x) - 4; x <= static_cast<int>(edge.x); ++x) {
        Color c = f.At(x, y);
        rim |= c.r > 0.8f && c.b > 0.8f && c.g < 0.2f;
    }
    EXPECT_TRUE(rim) << "magenta just outside the left edge";
    Color inside = f.At(kWidth / 2, y);
    EXPECT_FALSE(inside.r > 0.8f && inside.b > 0.8f && inside.g < 0.2f) << "the prop itself keeps its colour";

    SceneObject::Find("Prop")->GetComponent<Outline>()->SetEnabled(false);
    const CapturedFrame& g = DrawFrame();
    // The same columns as before, but now every one of them must be free of magenta.
    for (int x = static_cast<int>(edge.x) - 4; x <= static_cast<int>(edge.x); ++x) {
        Color c = g.At(x, y);
        EXPECT_FALSE(c.r > 0.8f && c.b > 0.8f && c.g < 0.2f) << "no rim once the outline is off";
    }
}

TEST_F(SceneDrawTest, ParticlesAreDrawnAsBillboards) {
    Load(
        R"(, {"name": "Sparks", "components": [{"type": "ParticleSystem", "playOnAwake": true, "burstCount": 40,
              "startSize": 0.4, "startSpeed": 0.5, "startColor": "#00FF00", "gravityModifier": 0}]})");
    // Lets the burst start and spread a little before the captured frame.
    sandbox.Step(2);
    const CapturedFrame& f = DrawFrame();
    // Where each particle flies is not fixed by the test, so it counts green pixels over the whole
    // frame. The background's green is 32 / 255, about 0.13, and is never counted.
    int green = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) green += f.At(x, y).g > 0.5f ? 1 : 0;
    EXPECT_GT(green, 20);
}

// A scene has meshes drawn before its particles, and the last mesh leaves back-face culling on:
// billboards must not be culled by it (sparks, blasts and hit effects in the house).
TEST_F(SceneDrawTest, ParticlesAreDrawnAfterCulledMeshes) {
    // The box stands to the right and the sparks start to the left, so the box does not cover
    // them.
    Load(
        R"(, {"name": "Box", "transform": {"position": [1.5, 0.5, 0], "scale": [0.4, 0.4, 0.4]},
              "components": [{"type": "MeshRenderer", "mesh": "Box", "materials": [{"asset": "materials/cat"}]}]},
            {"name": "Sparks", "transform": {"position": [-1, 0, 0]},
             "components": [{"type": "ParticleSystem", "playOnAwake": true, "burstCount": 40,
              "startSize": 0.4, "startSpeed": 0.5, "startColor": "#00FF00", "gravityModifier": 0}]})");
    sandbox.Step(2);
    const CapturedFrame& f = DrawFrame();
    int green = 0;
    // The red limit keeps the box out of the count. Its orange has 1.4 times as much red as green,
    // so a box pixel with green above 0.5 has red above 0.7.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) green += f.At(x, y).g > 0.5f && f.At(x, y).r < 0.3f ? 1 : 0;
    EXPECT_GT(green, 20);
}

TEST_F(SceneDrawTest, WithoutACameraTheScreenIsCleared) {
    sandbox.LoadSceneJson(R"({"objects": [{"name": "Box", "components": [{"type": "MeshRenderer"}]}]})");
    EXPECT_LT(Distance(DrawFrame().At(kWidth / 2, kHeight / 2), gl::SceneDrawer::kNoCamera), 0.02f);
}

namespace {

// A wall facing the camera with the sun behind it, and a ceiling slab above: both see only the
// ambient light. `extra` (JSON objects) is appended to the scene.
void LoadShadedRoom(test::Sandbox& sandbox, const std::string& extra) {
    // Turned by 180 degrees the sun shines along -Z, onto the wall's far side and level with the
    // ceiling's underside, so it adds nothing to either. As in Load, a non-empty `extra` must
    // begin with a comma.
    sandbox.LoadSceneJson(R"({"objects": [
        {"name": "Cam", "tag": "MainCamera", "transform": {"position": [0, 0, -5]},
         "components": [{"type": "Camera", "backgroundColor": "#000000"}]},
        {"name": "Sun", "transform": {"rotation": [0, 180, 0]}, "components": [{"type": "Light"}]},
        {"name": "Wall", "transform": {"scale": [1, 1, 1]},
         "components": [{"type": "MeshRenderer", "materials": [{"asset": "materials/wall"}]}]},
        {"name": "Ceiling", "transform": {"position": [0, 1.2, 0], "scale": [4, 0.2, 8]},
         "components": [{"type": "MeshRenderer", "materials": [{"asset": "materials/wall"}]}]})" +
                          extra + "]}");
}

// How much of the material's colour reached the screen, channel by channel.
Color Received(Color drawn, Color base) {
    // Dividing by the material's colour leaves only the light: 0.2 drawn on a base of 0.8 gives
    // 0.25. No channel of the base may be zero.
    return {drawn.r / base.r, drawn.g / base.g, drawn.b / base.b, 1.0f};
}

}  // namespace

TEST_F(SceneDrawTest, FacesAwayFromTheSunAreLitByTheSkyAndTheFloorBounce) {
    struct Case {
        const char* name;
        std::string extra;
        Color wall;     // a vertical face: half sky, half ground
        Color ceiling;  // an underside: the ground bounce alone
    };
    const Color sky = AmbientLight::kDefaultSky, ground = AmbientLight::kDefaultGround;
    // In the second case intensity 0.5 halves the sky to (0.4, 0, 0) and the ground to (0, 0.2,
    // 0). The ceiling gets that ground alone, and the wall the mean of the two, (0.2, 0.1, 0).
    const Case cases[] = {
        {"defaults without an ambient light", "", Color::Lerp(ground, sky, 0.5f), ground},
        {"the scene's ambient light",
         R"(, {"name": "Ambient", "components": [{"type": "AmbientLight", "skyColor": [0.8, 0, 0, 1],
               "groundColor": [0, 0.4, 0, 1], "intensity": 0.5}]})",
         Color(0.2f, 0.1f, 0, 1), Color(0, 0.2f, 0, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadShadedRoom(sandbox, c.extra);
        // Wall and ceiling share one material, so the wall's colour serves as the base for both.
        const Color base = SceneObject::Find("Wall")->GetComponent<MeshRenderer>()->EffectiveColor();
        const CapturedFrame& f = DrawFrame();
        // The slab is 0.2 thick and centred at 1.2, so its underside is at y = 1.1, above the
        // camera and in its view.
        Vector3 ceiling = Camera::main()->WorldToScreenPoint({0, 1.1f, 0});
        Color wall = Received(f.At(kWidth / 2, kHeight / 2), base);
        Color under = Received(f.At(static_cast<int>(ceiling.x), static_cast<int>(ceiling.y)), base);
        for (auto [got, want] : {std::pair{wall, c.wall}, std::pair{under, c.ceiling}}) {
            EXPECT_NEAR(got.r, want.r, 0.03f);
            EXPECT_NEAR(got.g, want.g, 0.03f);
            EXPECT_NEAR(got.b, want.b, 0.03f);
        }
    }
}

TEST(AmbientLightTest, BlendsFromGroundBelowToSkyAbove) {
    test::Sandbox sandbox;
    auto* a = sandbox.CreateWith<AmbientLight>("Ambient");
    a->skyColor = Color(1, 0.5f, 0, 1);
    a->groundColor = Color(0, 0.5f, 1, 1);
    a->intensity = 0.5f;
    // The vector is three units long yet gives the plain sky colour times 0.5, so only the
    // direction counts. Alpha stays 1, not scaled by the intensity.
    EXPECT_EQ(Color(0.5f, 0.25f, 0, 1), a->At(Vector3::up() * 3.0f));
    EXPECT_EQ(Color(0, 0.25f, 0.5f, 1), a->At(Vector3::down()));
    // A level direction takes half of each: (0.5, 0.5, 0.5), halved again by the intensity to
    // 0.25.
    EXPECT_EQ(Color(0.25f, 0.25f, 0.25f, 1), a->At(Vector3::right()));
}
