/*
 * Checks scrolling of a masked list by pointer, by scrollbar and by its own motion after release.
 * Item() and Scene() build the JSON for a 400-high view over 1200 units of content, and Load()
 * instantiates it with a chosen movement type and inertia, then counts clicks on the items. Tests
 * simulate pointer input and read the normalized position, which is 1 at the top and 0 at the
 * bottom. Content can travel 1200 - 400 = 800 units, the divisor behind the expected positions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UIModule.h"
#include "support/Sandbox.h"
#include "support/UiDriver.h"

using namespace engine;

namespace {

// Items hang from the top edge of the content with centres 400 apart: item 0 covers 0 to -400,
// item 1 -400 to -800 and item 2 -800 to -1200, which fills the content without gaps.
std::string Item(int i) {
    return R"({"name": "Item)" + std::to_string(i) +
           R"(", "transform": {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "anchoredPosition": [0, )" +
           std::to_string(-200 - 400 * i) +
           R"(], "sizeDelta": [400, 400]}, "components": [{"type": "Image"}, {"type": "Button"}]})";
}

// A 400 x 400 view centred on a 1000 x 1000 screen (y 300 to 700) over a 1200-high list of three items.
std::string Scene(const char* movement, bool inertia) {
    return std::string(R"({"objects": [
      {"name": "Canvas", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}],
       "children": [
         {"name": "List", "transform": {"type": "RectTransform", "sizeDelta": [400, 400]},
          "components": [{"type": "Image"}, {"type": "RectMask"},
                         {"type": "ScrollRect", "horizontal": false, "movementType": ")") +
           movement + R"(", "inertia": )" + (inertia ? "true" : "false") + R"(,
                          "content": {"ref": "Canvas/List/Content"}, "verticalScrollbar": {"ref": "Canvas/Bar", "component": "Scrollbar"}}],
          "children": [
            {"name": "Content", "transform": {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 1200]},
             "children": [)" +
           Item(0) + "," + Item(1) + "," + Item(2) + R"(]}]},
         {"name": "Bar", "transform": {"type": "RectTransform", "anchoredPosition": [250, 0], "sizeDelta": [20, 400]},
          "components": [{"type": "Image"}, {"type": "Scrollbar", "direction": "BottomToTop", "handleRect": {"ref": "Canvas/Bar/Handle"}}],
          "children": [{"name": "Handle", "transform": {"type": "RectTransform"}, "components": [{"type": "Image"}]}]}
       ]}
    ]})";
}

class ScrollRectTest : public ::testing::Test {
protected:
    // May be called more than once in a test: the component pointers are looked up again, the
    // count restarts and listeners are added to the buttons just found.
    void Load(const char* movement, bool inertia) {
        Screen::SetResolution(1000, 1000);
        sandbox.LoadSceneJson(Scene(movement, inertia));
        // One step runs before the tests read positions, the bar or the draw list.
        sandbox.Step();
        scroll = SceneObject::Find("Canvas/List")->GetComponent<ScrollRect>();
        bar = SceneObject::Find("Canvas/Bar")->GetComponent<Scrollbar>();
        clicks = 0;
        for (int i = 0; i < 3; ++i) {
            auto* b =
                SceneObject::Find("Canvas/List/Content/Item" + std::to_string(i))->GetComponent<Button>();
            b->onClick.AddListener([this] { ++clicks; });
        }
    }
    test::Sandbox sandbox;
    ScrollRect* scroll = nullptr;
    Scrollbar* bar = nullptr;
    int clicks = 0;
};

}  // namespace

TEST_F(ScrollRectTest, DraggingScrollsWithinBoundsAndDrivesTheBar) {
    Load("Clamped", false);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f) << "starts at the top";
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    // The handle shows the visible share of the content, 400 of 1200.
    EXPECT_NEAR(bar->size(), 1.0f / 3.0f, 1e-5f);

    test::Drag(sandbox, {500, 400}, {500, 700}, 6);
    // Dragging up by 300 reveals lower items, so the position falls by 300 / 800 to 0.625.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 300.0f / 800.0f, 1e-4f);
    EXPECT_NEAR(bar->value(), 0.625f, 1e-4f);
    EXPECT_EQ(clicks, 0) << "a drag that starts on an item is not a click";

    // The pointer travels 2000 pixels, far more than the 500 units still left, so the position
    // must stop at 0.
    test::Drag(sandbox, {500, 350}, {500, 2350}, 6);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f) << "clamped at the bottom";

    // Checks the link in the other direction, from bar to content. It also returns to the top, so
    // the following tap lands on item 0.
    bar->SetValue(1.0f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f) << "moving the bar moves the content";
    test::TapAt(sandbox, {500, 500});
    EXPECT_EQ(clicks, 1) << "a tap still clicks the item under it";
}

TEST_F(ScrollRectTest, MaskClipsTapsAndDrawing) {
    Load("Clamped", false);
    // Unscrolled, item 1 spans y -100 to 300 on screen. The point is inside its rect but below the
    // view's lower edge at 300.
    EXPECT_EQ(sandbox.engine().Module<UIModule>().Raycast({500, 250}).isValid(), false)
        << "the second item lies below the view: masked";
    std::vector<std::string> drawn;
    for (const UiDrawItem& d : sandbox.engine().Module<UIModule>().DrawList())
        drawn.push_back(d.graphic->gameObject()->name());
    // Content has no graphic and so no entry. Item 1 merely touches the view's edge and is left
    // out as well.
    EXPECT_EQ(drawn, (std::vector<std::string>{"List", "Item0", "Bar", "Handle"}))
        << "back to front, clipped items left out";
}

TEST_F(ScrollRectTest, ElasticSpringsBackAndInertiaGlides) {
    Load("Elastic", false);
    test::PointerDown(sandbox, {500, 500});
    // Five moves of 40 pull the pointer down by 200 while the list is already at its top.
    for (int i = 1; i <= 5; ++i) test::PointerMove(sandbox, {500, 500.0f - 40.0f * i});
    auto* content = dynamic_cast<RectTransform*>(SceneObject::Find("Canvas/List/Content")->transform());
    // Pulling down makes the content's y negative, so the sign is flipped to compare it with the
    // pointer's path.
    float pulled = -content->anchoredPosition().y;
    EXPECT_GT(pulled, 0.0f);
    EXPECT_LT(pulled, 200.0f) << "pulling past the top moves the content less than the pointer";
    test::PointerUp(sandbox, {500, 300});
    // Inertia is off in this scene, so the return to the top comes from the elastic movement
    // alone.
    sandbox.StepSeconds(1.0f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-3f) << "sprung back to the top";

    Load("Clamped", true);
    test::PointerDown(sandbox, {500, 350});
    for (int i = 1; i <= 4; ++i) test::PointerMove(sandbox, {500, 350.0f + 30.0f * i});
    test::PointerUp(sandbox, {500, 470});
    float atRelease = scroll->verticalNormalizedPosition();
    sandbox.Step(10);
    // Gliding on in the direction of the drag lowers the position further; 0.01 stands for 8 of
    // the 800 units.
    EXPECT_LT(scroll->verticalNormalizedPosition(), atRelease - 0.01f) << "keeps gliding after the release";
    sandbox.StepSeconds(5.0f);
    EXPECT_FLOAT_EQ(scroll->velocity().y, 0.0f) << "and comes to rest";
}
