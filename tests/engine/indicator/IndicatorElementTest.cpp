/*
 * Places a marked object around a fixed camera and checks which of its two UI parts is shown and
 * where. In view, the icon sits at the object's projected screen point; out of view, a pointer
 * with an arrow sits on the screen edge, inside the canvas's margin. The element updates its UI
 * while the sandbox steps, so each change to the scene needs a step before the checks.
 */
#include <gtest/gtest.h>

#include "engine/indicator/IndicatorElement.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/Sandbox.h"

using namespace engine;

namespace {

// A camera at the origin looking along +z, an indicator canvas, and one marked world object.
class IndicatorTest : public ::testing::Test {
protected:
    // The element finds its icon and pointer by object path, so renaming an object in this scene
    // means changing the refs and the Find calls with it.
    void SetUp() override {
        sandbox.LoadSceneJson(R"({"objects": [
          {"name": "Eye", "tag": "MainCamera", "components": [{"type": "Camera"}]},
          {"name": "Screen", "transform": {"type": "RectTransform"},
           "components": [{"type": "Canvas"}, {"type": "IndicatorCanvas", "edgeMargin": 40}]},
          {"name": "Thing", "transform": {"position": [0, 0, 5]}, "children": [
            {"name": "Marker", "components": [{"type": "IndicatorElement",
               "onScreenIcon": {"ref": "Thing/Marker/Icon", "component": "Text"},
               "offScreenPointer": {"ref": "Thing/Marker/Pointer", "component": "RectTransform"}}],
             "children": [
               {"name": "Icon", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "text": "o"}]},
               {"name": "Pointer", "transform": {"type": "RectTransform"}, "children": [
                 {"name": "Arrow", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "text": "^"}]}]}]}]}]})");
        sandbox.Step(2);
        thing = SceneObject::Find("Thing");
        element = SceneObject::Find("Thing/Marker")->GetComponent<IndicatorElement>();
        camera = Camera::main();
    }

    // The step after the move lets the element place its UI for the new position; without it the
    // checks would read the previous frame's layout.
    void MoveTo(Vector3 p) {
        thing->transform()->SetPosition(p);
        sandbox.Step();
    }
    Vector3 IconAt() const { return element->onScreenIcon->transform()->position(); }
    Vector3 PointerAt() const { return element->offScreenPointer->position(); }
    bool IconShown() const { return element->onScreenIcon->gameObject()->activeSelf(); }
    bool PointerShown() const { return element->offScreenPointer->gameObject()->activeSelf(); }

    test::Sandbox sandbox;
    // These point into the scene and own nothing. Once the object is destroyed, thing and element
    // must not be used again.
    SceneObject* thing = nullptr;
    IndicatorElement* element = nullptr;
    Camera* camera = nullptr;
};

TEST_F(IndicatorTest, InViewTheIconSitsOverTheObject) {
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(IconShown());
    EXPECT_FALSE(PointerShown());
    // Can be worked out before the move because it depends only on the camera, which stays where
    // it is.
    Vector3 expected = camera->WorldToScreenPoint({1, 0.5f, 5});
    MoveTo({1, 0.5f, 5});
    EXPECT_NEAR(IconAt().x, expected.x, 0.5f);
    EXPECT_NEAR(IconAt().y, expected.y, 0.5f);
}

TEST_F(IndicatorTest, OutOfViewThePointerHoldsTheEdgeOnTheObjectsSide) {
    const float w = static_cast<float>(camera->pixelWidth()), h = static_cast<float>(camera->pixelHeight());
    struct Case {
        Vector3 at;
        float x, y;  // expected edge position; negative means "any"
        const char* arrow;
    };
    // The 40 is the edgeMargin given in the scene. In the last case the object is behind the
    // camera, where a plain division by depth flips the side: 3 / -5 is negative and would point
    // left, yet the pointer must be on the right.
    const Case cases[] = {
        {{50, 0, 5}, w - 40, h / 2, "\u2192"},     // far right
        {{-50, 0, 5}, 40, h / 2, "\u2190"},        // far left
        {{0, 50, 5}, w / 2, h - 40, "\u2191"},     // far above
        {{3, 0, -5}, w - 40, h / 2, "\u2192"},     // behind on the right: turn right to see it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arrow);
        MoveTo(c.at);
        EXPECT_FALSE(IconShown());
        ASSERT_TRUE(PointerShown());
        EXPECT_NEAR(PointerAt().x, c.x, 1.0f);
        EXPECT_NEAR(PointerAt().y, c.y, 1.0f);
        // The arrow is the pointer's first child. Its text starts as "^" in the scene, so a match
        // shows that the element rewrote it for the direction.
        auto* arrow = element->offScreenPointer->GetChild(0)->gameObject()->GetComponent<Text>();
        EXPECT_EQ(arrow->text(), c.arrow);
    }
}

TEST_F(IndicatorTest, AHiddenElementShowsNothingAndItsUiGoesWithIt) {
    element->showIndicator = false;
    sandbox.Step();
    EXPECT_FALSE(IconShown());
    EXPECT_FALSE(PointerShown());
    // Taken before the object is destroyed, as the icon can no longer be reached through the
    // element afterwards. Unlike a plain pointer, the Ref turns false once its target is gone.
    Ref<SceneObject> icon(element->onScreenIcon->gameObject());
    Destroy(thing);
    sandbox.Step(2);
    EXPECT_FALSE(icon) << "the icon left on the canvas is destroyed with its element";
}

}  // namespace
