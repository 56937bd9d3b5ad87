/*
 * Drives an on-screen stick and an on-screen button through simulated pointer events and reads the
 * result back through Input. Each test loads the same canvas, steps once before asking where a
 * widget lies on screen, and then presses, moves or releases at that point. The canvas uses
 * constant pixel size, so layout units can be added directly to screen positions.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "support/Sandbox.h"
#include "support/UiDriver.h"

using namespace engine;

namespace {
const char* kHud = R"({"objects": [
  {"name": "Canvas", "transform": {"type": "RectTransform"},
   "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "uiScaleMode": "ConstantPixelSize"}],
   "children": [
     {"name": "Stick", "transform": {"type": "RectTransform", "anchoredPosition": [-300, -100], "sizeDelta": [200, 200]},
      "components": [{"type": "Image"}, {"type": "VirtualJoystick", "handle": {"ref": "Canvas/Stick/Handle", "component": "RectTransform"}, "range": 1.0}],
      "children": [{"name": "Handle", "transform": {"type": "RectTransform", "sizeDelta": [60, 60]}}]},
     {"name": "Jump", "transform": {"type": "RectTransform", "anchoredPosition": [300, -100], "sizeDelta": [120, 120]},
      "components": [{"type": "Image"}, {"type": "VirtualButton", "buttonName": "Jump"}]}]}]})";
}  // namespace

TEST(VirtualJoystick, DragWritesTheAxesAndReleaseRecentres) {
    test::Sandbox sandbox;
    Screen::SetResolution(1280, 720);
    sandbox.LoadSceneJson(kHud);
    sandbox.Step();
    auto* stick = SceneObject::Find("Canvas/Stick");
    Vector2 centre = test::ScreenCentre(*stick->transform());
    test::PointerDown(sandbox, centre);
    // The stick is 200 units wide, so 100 up from its centre is exactly the rim: Vertical reads 1
    // and Horizontal stays 0.
    test::PointerMove(sandbox, centre + Vector2{0, 100});
    EXPECT_NEAR(Input::GetAxis("Vertical"), 1.0f, 0.02f);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.0f, 0.02f);
    // Three times the 100 pixel radius, which would read as -3 without the clamp. The finger is
    // off the stick by now, so the drag must stay with the widget that took the press.
    test::PointerMove(sandbox, centre + Vector2{-300, 0});
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -1.0f, 0.02f) << "clamped to the rim";
    test::PointerUp(sandbox, centre + Vector2{-300, 0});
    sandbox.Step();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
}

TEST(VirtualJoystick, ButtonIsHeldWhileTheFingerStaysOnIt) {
    test::Sandbox sandbox;
    Screen::SetResolution(1280, 720);
    sandbox.LoadSceneJson(kHud);
    sandbox.Step();
    Vector2 at = test::ScreenCentre(*SceneObject::Find("Canvas/Jump")->transform());
    test::PointerDown(sandbox, at);
    sandbox.Step();
    EXPECT_TRUE(Input::GetButton("Jump"));
    test::PointerUp(sandbox, at);
    sandbox.Step();
    EXPECT_FALSE(Input::GetButton("Jump"));
}
