/*
 * Checks which object receives a tap or drag when canvases, siblings, children and groups overlap.
 * Helper functions assemble scenes from JSON text, two recording components write what reaches
 * them to a shared static log, and the tests compare that log with the expected names and order.
 * Buttons report through an authored listener, while the recorder implements the pointer
 * interfaces directly. SetUp empties the log and fixes a 1000 x 1000 screen, so a widget at (x, y)
 * directly under a canvas is centred at (500 + x, 500 + y).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIModule.h"
#include "support/Sandbox.h"
#include "support/UiDriver.h"

using namespace engine;

namespace {

std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

// Counts clicks through an authored listener, the way content wires buttons.
class ClickCounter : public Behaviour {
public:
    // Filled from the component's JSON, so that several buttons can share one log and still be
    // told apart.
    std::string label;
    void Hit() { Log().push_back(label); }
    static void Reflect(TypeBuilder<ClickCounter>& r) {
        r.Field("label", &ClickCounter::label);
        r.Method("Hit", &ClickCounter::Hit);
    }
};

// Records every pointer event it receives.
class PointerRecorder : public Behaviour,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
public:
    std::string label;
    Vector2 dragSum;
    Vector2 lastPosition;
    void OnPointerDown(PointerEventData&) override { Log().push_back(label + ".down"); }
    void OnPointerUp(PointerEventData&) override { Log().push_back(label + ".up"); }
    void OnPointerClick(PointerEventData&) override { Log().push_back(label + ".click"); }
    void OnBeginDrag(PointerEventData&) override { Log().push_back(label + ".begin"); }
    // Sums the deltas and keeps the last position, so that a test can compare the whole path with
    // the distance between its two end points.
    void OnDrag(PointerEventData& e) override {
        Log().push_back(label + ".drag");
        dragSum += e.delta;
        lastPosition = e.position;
    }
    void OnEndDrag(PointerEventData&) override { Log().push_back(label + ".end"); }
    static void Reflect(TypeBuilder<PointerRecorder>& r) { r.Field("label", &PointerRecorder::label); }
};

// Screen 1000 x 1000, scale 1: a canvas unit is a pixel and (0, 0) of the canvas is the screen centre.
std::string Widget(const std::string& name, int x, int y, int w, int h, const std::string& components,
                   const std::string& children = "") {
    std::string s = R"({"name": ")" + name +
                    R"(", "transform": {"type": "RectTransform", "anchoredPosition": [)" + std::to_string(x) +
                    ", " + std::to_string(y) + R"(], "sizeDelta": [)" + std::to_string(w) + ", " +
                    std::to_string(h) + R"(]}, "components": [)" + components + "]";
    // The key is left out when there are no children, and otherwise the text must be a
    // comma-separated list of complete objects.
    if (!children.empty()) s += R"(, "children": [)" + children + "]";
    return s + "}";
}

// PATH is a placeholder that Btn() fills in. The extra text lands directly after the type of the
// Button, so it must begin with a comma, as in the "interactable" case.
std::string ButtonOf(const std::string& label, const std::string& extra = "") {
    return R"({"type": "Image"}, {"type": "ClickCounter", "label": ")" + label + R"("}, {"type": "Button")" +
           extra +
           R"(, "onClick": [{"target": {"ref": "PATH", "component": "ClickCounter"}, "method": "Hit"}]})";
}

class UiRoutingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log().clear();
        Screen::SetResolution(1000, 1000);
    }
    test::Sandbox sandbox;

    // Buttons wire their listener to their own counter: PATH is replaced with the object's path.
    void Load(const std::string& objects) {
        std::string json = R"({"objects": [)" + objects + "]}";
        sandbox.LoadSceneJson(json);
    }
    static std::string Canvas(const std::string& name, int order, const std::string& children) {
        return R"({"name": ")" + name +
               R"(", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas", "sortingOrder": )" +
               std::to_string(order) +
               R"(}, {"type": "CanvasScaler", "uiScaleMode": "ConstantPixelSize"}], "children": [)" +
               children + "]}";
    }
    // The path must be the full one from the root, because the listener refers to its own object
    // by it; the part after the last slash becomes the object's name. Thus "Low/A/C" creates an
    // object called C, which the caller must place under Low/A for the reference to resolve.
    static std::string Btn(const std::string& path, const std::string& label, int x, int y, int w, int h,
                           const std::string& extra = "", const std::string& children = "") {
        std::string comps = ButtonOf(label, extra);
        // Replaces the first occurrence only, and label and extra come earlier in the text, so
        // neither may contain PATH.
        comps.replace(comps.find("PATH"), 4, path);
        auto slash = path.rfind('/');
        return Widget(path.substr(slash + 1), x, y, w, h, comps, children);
    }
    // Clears the log before the tap, so results of earlier taps in the same test do not show up.
    std::vector<std::string> TapAndLog(Vector2 p) {
        Log().clear();
        test::TapAt(sandbox, p);
        return Log();
    }
};

}  // namespace

HC_REGISTER_TYPE(ClickCounter, Behaviour)
HC_REGISTER_TYPE(PointerRecorder, Behaviour)

TEST_F(UiRoutingTest, TopMostTargetTakesTheTap) {
    // Low (order 0): A under B (later sibling), and C nested in A. High (order 5, earlier in the file):
    // D overlapping B's right half.
    Load(Canvas("High", 5, Btn("High/D", "D", 150, 0, 100, 100)) + "," +
         Canvas("Low", 0,
                Btn("Low/A", "A", 0, 0, 300, 300, "", Btn("Low/A/C", "C", -100, -100, 50, 50)) + "," +
                    Btn("Low/B", "B", 100, 0, 200, 100)));
    struct Case {
        Vector2 point;
        std::vector<std::string> want;
    };
    // The points are picked so that rects overlap: (550, 500) is in both A and B, (680, 500) in B
    // and D, and (400, 400) in A and its child C. At (20, 20) there is no widget.
    const Case cases[] = {
        {{500 - 120, 500 + 120}, {"A"}},
        {{500 + 50, 500}, {"B"}},         // B is a later sibling than A
        {{500 + 180, 500}, {"D"}},        // D's canvas sorts higher, though it comes first
        {{500 - 100, 500 - 100}, {"C"}},  // a child draws over its parent
        {{20, 20}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(TapAndLog(c.point), c.want) << c.point.x << "," << c.point.y;
}

TEST_F(UiRoutingTest, GroupThatBlocksNothingLetsTapsThrough) {
    Load(Canvas("Canvas", 0,
                Btn("Canvas/Under", "under", 0, 0, 200, 200) + "," +
                    Widget("Panel", 0, 0, 400, 400, R"({"type": "CanvasGroup", "blocksRaycasts": false})",
                           Btn("Canvas/Panel/Over", "over", 0, 0, 200, 200))));
    // Over lies in front of Under with the same rect, so hearing "under" shows that the group's
    // flag reaches the button below it.
    EXPECT_EQ(TapAndLog({500, 500}), std::vector<std::string>{"under"});
    SceneObject::Find("Canvas/Panel")->GetComponent<CanvasGroup>()->blocksRaycasts = true;
    EXPECT_EQ(TapAndLog({500, 500}), std::vector<std::string>{"over"});
}

TEST_F(UiRoutingTest, NonInteractableButtonRaisesNothingAndShieldsWhatIsUnder) {
    Load(Canvas("Canvas", 0,
                Btn("Canvas/Under", "under", 0, 0, 200, 200) + "," +
                    Btn("Canvas/Over", "over", 0, 0, 200, 200, R"(, "interactable": false)")));
    auto* over = SceneObject::Find("Canvas/Over")->GetComponent<Button>();
    // An empty log proves two things: the disabled button did not fire, and the tap did not fall
    // through to Under.
    EXPECT_TRUE(TapAndLog({500, 500}).empty());
    over->SetInteractable(true);
    EXPECT_EQ(TapAndLog({500, 500}), std::vector<std::string>{"over"});

    auto* group = SceneObject::Find("Canvas/Over")->AddComponent<CanvasGroup>();
    // The button's own flag was switched back on above, so a refusal from here on comes from the
    // group.
    group->interactable = false;
    EXPECT_FALSE(over->IsInteractable()) << "a group can veto interaction";
    EXPECT_TRUE(TapAndLog({500, 500}).empty());
    // The tint is read after a step, which gives the button time to react to the group's change.
    sandbox.Step();
    EXPECT_EQ(over->targetGraphic->tint(), over->colors.disabledColor) << "and the button shows it";
}

TEST_F(UiRoutingTest, ClickNeedsReleaseOverTheSameTargetAndSkipsHiddenOnes) {
    // The label covers B exactly and is a later sibling, not a child, so a tap on it does not
    // travel up to B.
    Load(Canvas("Canvas", 0,
                Btn("Canvas/A", "A", -200, 0, 100, 100) + "," + Btn("Canvas/B", "B", 200, 0, 100, 100) + "," +
                    Widget("Label", 200, 0, 100, 100, R"({"type": "Text", "text": "Go"})")));
    test::PointerDown(sandbox, {300, 500});
    // A covers x 250 to 350, so the release at 700 is well away from the pressed button.
    test::PointerUp(sandbox, {700, 500});
    EXPECT_TRUE(Log().empty()) << "pressed on A, released on B";
    EXPECT_EQ(TapAndLog({700, 500}), std::vector<std::string>{})
        << "the label over B takes the tap and has no handler";
    // Once the label is no raycast target, the same point reaches B behind it.
    SceneObject::Find("Canvas/Label")->GetComponent<Graphic>()->raycastTarget = false;
    EXPECT_EQ(TapAndLog({700, 500}), std::vector<std::string>{"B"});
    SceneObject::Find("Canvas/B")->SetActive(false);
    EXPECT_TRUE(TapAndLog({700, 500}).empty());
}

TEST_F(UiRoutingTest, LabelInsideAButtonPassesTheTapToIt) {
    // In contrast to the previous test the label is a child of the button, so the tap it takes
    // goes up to the parent that handles clicks.
    Load(Canvas("Canvas", 0,
                Btn("Canvas/Play", "play", 0, 0, 300, 100, "",
                    Widget("Label", 0, 0, 300, 100, R"({"type": "Text", "text": "<b>Play</b>"})"))));
    auto* play = SceneObject::Find("Canvas/Play")->GetComponent<Button>();
    ASSERT_TRUE(test::Tap(sandbox, *play));
    EXPECT_EQ(Log(), std::vector<std::string>{"play"});
}

TEST_F(UiRoutingTest, DragDeliversBeginStepsAndEndWithDeltas) {
    Load(Canvas(
        "Canvas", 0,
        Widget("Pad", 0, 0, 400, 400, R"({"type": "Image"}, {"type": "PointerRecorder", "label": "pad"})")));
    auto* pad = SceneObject::Find("Canvas/Pad")->GetComponent<PointerRecorder>();
    test::Drag(sandbox, {450, 450}, {550, 510}, 4);
    // The first move already counts as a drag, so four moves give one begin and four drags. On
    // release the order is up, click, end.
    std::vector<std::string> want = {"pad.down", "pad.begin", "pad.drag",  "pad.drag", "pad.drag",
                                     "pad.drag", "pad.up",    "pad.click", "pad.end"};
    EXPECT_EQ(Log(), want) << "the pressed object also drags, so its click stands";
    // Four moves of (25, 15) add up to the whole way of (100, 60), so no movement is lost when the
    // drag begins.
    EXPECT_EQ(pad->dragSum, Vector2(100, 60));
    EXPECT_EQ(pad->lastPosition, Vector2(550, 510));

    Log().clear();
    // The pointer moves by (5, 2), less than 5.4 pixels in total, so the gesture stays a click and
    // no drag events appear.
    test::Drag(sandbox, {450, 450}, {455, 452}, 2);
    EXPECT_EQ(Log(), (std::vector<std::string>{"pad.down", "pad.up", "pad.click"}))
        << "below the drag threshold";
}

TEST_F(UiRoutingTest, DragTakenByAParentCancelsTheChildsClick) {
    Load(Canvas(
        "Canvas", 0,
        Widget("List", 0, 0, 600, 600, R"({"type": "Image"}, {"type": "PointerRecorder", "label": "list"})",
               Btn("Canvas/List/Item", "item", 0, 0, 200, 100))));
    // The press lands on the item in front, but the item does not handle drags, so the list behind
    // it takes the drag over.
    test::Drag(sandbox, {500, 500}, {500, 600}, 5);
    EXPECT_EQ(std::count(Log().begin(), Log().end(), "item"), 0) << "a drag is not a click";
    // The first entry is the begin and not "list.down": the press itself did not go to the list.
    EXPECT_EQ(Log().front(), "list.begin");
    EXPECT_EQ(Log().back(), "list.end");
    // After the gesture no event is being delivered, so the module must not keep pointing at one.
    EXPECT_TRUE(sandbox.engine().Module<UIModule>().currentPointer() == nullptr);
}

TEST_F(UiRoutingTest, PressOnATapTargetIsNotAlsoAMouseBoundButton) {
    // "Attack" is bound to mouse 0: tapping a button must not also slap, a press on the open screen must.
    Load(Canvas("Canvas", 0, Btn("Canvas/B", "B", 0, 0, 200, 200)));
    struct Case {
        Vector2 point;
        bool attack;
    };
    const Case cases[] = {{{500, 500}, false}, {{20, 20}, true}};
    for (const Case& c : cases) {
        // Press and release are sent separately, so that the button state can be read while the
        // pointer is still down.
        test::PointerDown(sandbox, c.point);
        EXPECT_EQ(Input::GetButtonDown("Attack"), c.attack) << c.point.x;
        EXPECT_EQ(Input::GetButton("Attack"), c.attack) << c.point.x;
        EXPECT_TRUE(Input::GetMouseButton(0)) << "the pointer itself still reads as pressed";
        test::PointerUp(sandbox, c.point);
        // Both cases share one scene, and the step lets the release take effect before the next
        // press.
        sandbox.Step();
        EXPECT_FALSE(Input::GetButton("Attack"));
    }
}
