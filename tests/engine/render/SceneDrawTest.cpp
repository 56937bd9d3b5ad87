#include <gtest/gtest.h>

#include "GlFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/RenderModule.h"
#include "engine/render/gl/SceneDrawer.h"

using namespace engine;

namespace {

class SceneDrawTest : public test::GlFixture {
protected:
    const Color kClear{16 / 255.0f, 32 / 255.0f, 48 / 255.0f, 1};
    const Color kOrange{0xE0 / 255.0f, 0xA0 / 255.0f, 0x50 / 255.0f, 1};

    // A camera at z = -5 looking along +Z, a light along it, and `objects` (JSON) after them.
    void Load(const std::string& objects) {
        sandbox.LoadSceneJson(R"({"objects": [
            {"name": "Cam", "tag": "MainCamera", "transform": {"position": [0, 0, -5]},
             "components": [{"type": "Camera", "backgroundColor": "#102030", "cullingMask": 255}]},
            {"name": "Sun", "components": [{"type": "Light", "intensity": 1.0}]})" +
                              objects + "]}");
    }
    Color PixelAt(const CapturedFrame& f, Vector3 world) {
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
    Color box = PixelAt(f, {1.5f, 0.5f, -0.4f});
    EXPECT_GT(Distance(box, kClear), 0.5f) << "the box covers its projected centre";
    EXPECT_GT(box.r, box.b) << "lit in its material's orange";
    EXPECT_NEAR(box.r / box.g, kOrange.r / kOrange.g, 0.1f);
    EXPECT_LT(Distance(PixelAt(f, {-1.5f, 0.5f, 0}), kClear), 0.02f)
        << "+X is on the right, the left stays clear";
    EXPECT_LT(Distance(f.At(2, 2), kClear), 0.02f);
}

struct PrimitiveCase {
    const char* mesh;
    const char* rotation;
};

void PrintTo(const PrimitiveCase& c, std::ostream* os) {
    *os << c.mesh;
}

class PrimitiveDrawTest : public SceneDrawTest, public ::testing::WithParamInterface<PrimitiveCase> {};

TEST_P(PrimitiveDrawTest, ShowsInItsPropertyBlockColour) {
    Load(std::string(R"(, {"name": "Shape", "transform": {"rotation": )") + GetParam().rotation +
         R"(, "scale": [0.3, 0.3, 0.3]}, "components": [{"type": "MeshRenderer", "mesh": ")" +
         GetParam().mesh + R"(", "materials": [{"asset": "materials/cat"}]}]})");
    auto* r = SceneObject::Find("Shape")->GetComponent<MeshRenderer>();
    MaterialPropertyBlock block;
    block.SetColor("_Color", Color(0, 1, 0, 1));
    r->SetPropertyBlock(block);
    const CapturedFrame& f = DrawFrame();
    Color c = f.At(kWidth / 2, kHeight / 2);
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
