/*
 * Checks that sliders and scrollbars keep their value, their visuals and their listeners in step.
 * The scene binds a slider to a probe that records what it hears in a shared static list, and it
 * also holds a separate scrollbar whose listener is added in its test. Tests change values by code
 * or by simulated pointer, then read the value, the anchors of the fill or handle, and the
 * recorded notices. SetUp clears the shared list before the scene is loaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "support/Sandbox.h"
#include "support/UiDriver.h"

using namespace engine;

namespace {

std::vector<float>& Heard() {
    static std::vector<float> heard;
    return heard;
}

// Receives the slider's value through the binding marked "dynamic" in the scene, which passes the
// current value instead of an authored argument.
class VolumeProbe : public Behaviour {
public:
    void SetVolume(float v) { Heard().push_back(v); }
    static void Reflect(TypeBuilder<VolumeProbe>& r) { r.Method("SetVolume", &VolumeProbe::SetVolume); }
};

// A 400 x 40 bar centred on a 1000 x 1000 screen: x runs from 300 to 700, y from 480 to 520.
const char* kScene = R"({"objects": [
  {"name": "Canvas", "transform": {"type": "RectTransform"},
   "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "uiScaleMode": "ConstantPixelSize"}],
   "children": [
     {"name": "Probe", "components": [{"type": "VolumeProbe"}]},
     {"name": "Volume", "transform": {"type": "RectTransform", "sizeDelta": [400, 40]},
      "components": [{"type": "Image"},
                     {"type": "Slider", "value": 0.2, "fillRect": {"ref": "Canvas/Volume/Fill Area/Fill"},
                      "handleRect": {"ref": "Canvas/Volume/Handle Area/Handle"},
                      "onValueChanged": [{"target": {"ref": "Canvas/Probe", "component": "VolumeProbe"},
                                          "method": "SetVolume", "dynamic": true}]}],
      "children": [
        {"name": "Fill Area", "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
         "children": [{"name": "Fill", "transform": {"type": "RectTransform", "sizeDelta": [0, 0]}, "components": [{"type": "Image"}]}]},
        {"name": "Handle Area", "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
         "children": [{"name": "Handle", "transform": {"type": "RectTransform", "sizeDelta": [20, 0]}, "components": [{"type": "Image", "raycastTarget": false}]}]}
      ]},
     {"name": "Bar", "transform": {"type": "RectTransform", "anchoredPosition": [0, -200], "sizeDelta": [400, 40]},
      "components": [{"type": "Image"},
                     {"type": "Scrollbar", "size": 0.25, "handleRect": {"ref": "Canvas/Bar/Area/Handle"}}],
      "children": [
        {"name": "Area", "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
         "children": [{"name": "Handle", "transform": {"type": "RectTransform", "sizeDelta": [0, 0]}, "components": [{"type": "Image"}]}]}
      ]}
   ]}
]})";

class SliderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Heard().clear();
        Screen::SetResolution(1000, 1000);
        sandbox.LoadSceneJson(kScene);
        slider = SceneObject::Find("Canvas/Volume")->GetComponent<Slider>();
        fill = dynamic_cast<RectTransform*>(SceneObject::Find("Canvas/Volume/Fill Area/Fill")->transform());
        bar = SceneObject::Find("Canvas/Bar")->GetComponent<Scrollbar>();
        // This is the scrollbar's handle; the slider's own handle is not looked up.
        handle = dynamic_cast<RectTransform*>(SceneObject::Find("Canvas/Bar/Area/Handle")->transform());
    }
    test::Sandbox sandbox;
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    Scrollbar* bar = nullptr;
    RectTransform* handle = nullptr;
};

}  // namespace

HC_REGISTER_TYPE(VolumeProbe, Behaviour)

TEST_F(SliderTest, SetWithoutNotifyMovesTheBarSilently) {
    EXPECT_FLOAT_EQ(slider->value(), 0.2f);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.2f) << "visuals follow the authored value";
    slider->SetValueWithoutNotify(0.5f);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.5f);
    // Covers loading as well: neither the authored 0.2 nor the silent change may reach the probe.
    EXPECT_TRUE(Heard().empty());

    slider->SetValue(0.5f);
    EXPECT_TRUE(Heard().empty()) << "no change, no notice";
    slider->SetValue(0.75f);
    slider->SetValue(7.0f);
    // The maximum is still 1 at this point, so 7 arrives as 1.
    EXPECT_EQ(Heard(), (std::vector<float>{0.75f, 1.0f})) << "values are clamped before they are sent";

    std::vector<float> runtime;
    slider->onValueChanged.AddListener([&](float v) { runtime.push_back(v); });
    // The value is 1 here, which is within the new range and already whole, so neither setter is
    // expected to raise a notice. The list then holds just the 3 rounded from 3.4, and 3 of 10
    // gives a normalized 0.3.
    slider->SetMaxValue(10.0f);
    slider->SetWholeNumbers(true);
    slider->SetValue(3.4f);
    EXPECT_EQ(runtime, std::vector<float>{3.0f});
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.3f);
}

TEST_F(SliderTest, PressAndDragSetTheValueAlongTheBar) {
    test::PointerDown(sandbox, {400, 500});
    // x 400 is 100 of the bar's 400 pixels from its left end, or 0.25.
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
    // At y 530 the pointer has left the bar, whose top is at 520, but the drag goes on and x still
    // counts: (660 - 300) / 400 = 0.9.
    test::PointerMove(sandbox, {500, 530});
    test::PointerMove(sandbox, {660, 530});
    test::PointerUp(sandbox, {660, 530});
    EXPECT_NEAR(slider->value(), 0.9f, 1e-4f);
    ASSERT_FALSE(Heard().empty());
    EXPECT_NEAR(Heard().back(), 0.9f, 1e-4f);

    slider->direction = SliderDirection::RightToLeft;
    test::TapAt(sandbox, {400, 500});
    // Measured from the right end, x 400 is 1 - 0.25 = 0.75, and the fill spans 0.25 to 1.
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
    EXPECT_NEAR(fill->anchorMin().x, 0.25f, 1e-4f) << "a reversed fill grows from the right";

    slider->SetInteractable(false);
    Heard().clear();
    test::Drag(sandbox, {320, 500}, {680, 500}, 4);
    EXPECT_TRUE(Heard().empty()) << "a non-interactable slider ignores the pointer";
}

TEST_F(SliderTest, ScrollbarJumpsDragsAndSteps) {
    EXPECT_FLOAT_EQ(handle->anchorMin().x, 0.0f);
    // At value 0 a handle of size 0.25 covers the first quarter.
    EXPECT_FLOAT_EQ(handle->anchorMax().x, 0.25f);
    std::vector<float> heard;
    bar->onValueChanged.AddListener([&](float v) { heard.push_back(v); });

    test::TapAt(sandbox, {600, 300});  // 75% along, outside the handle: centre the handle there
    // A handle centred at 0.75 starts at 0.75 - 0.125 = 0.625. Its start can range over 1 - 0.25 =
    // 0.75 of the bar, so the value is 0.625 / 0.75.
    EXPECT_NEAR(bar->value(), 0.625f / 0.75f, 1e-4f);
    EXPECT_NEAR((handle->anchorMin().x + handle->anchorMax().x) / 2, 0.75f, 1e-4f);

    bar->SetValue(0.0f);
    // The press at x 320 is inside the handle, so the grab point is kept and the start moves by
    // 100 / 400 = 0.25. Centring the handle on the pointer would end at a start of 0.175 instead.
    test::Drag(sandbox, {320, 300}, {420, 300}, 5);  // grab the handle near its start, move a quarter
    EXPECT_NEAR(bar->value(), 0.25f / 0.75f, 1e-4f);

    bar->SetNumberOfSteps(5);
    // Five steps are 0, 0.25, 0.5, 0.75 and 1, and the previous value of about 0.333 is closest to
    // 0.25.
    EXPECT_FLOAT_EQ(bar->value(), 0.25f) << "snapped to the nearest of five steps";
    bar->SetValueWithoutNotify(0.6f);
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
    // The snap caused by SetNumberOfSteps was reported, while the later silent change to 0.5 was
    // not.
    EXPECT_FLOAT_EQ(heard.back(), 0.25f);
}
