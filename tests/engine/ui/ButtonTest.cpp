/*
 * Checks how a UI button turns a tap into calls, both those authored in scene JSON and those added
 * at run time. Methods of a small target component append text to a shared log, the fixture loads
 * a canvas with a button bound to that target, and Click() empties the log, taps the button and
 * returns what was written. Most tests compare that list with an expected order, while the last
 * one loads malformed bindings and inspects the error text. The log is static and outlives a test,
 * so SetUp clears it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "support/Sandbox.h"
#include "support/UiDriver.h"

using namespace engine;

namespace {

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// A panel-like target with the method shapes content binds to.
class ButtonTarget : public Behaviour {
public:
    void Show() { Calls().push_back("Show"); }
    void SetCount(int n) { Calls().push_back("SetCount " + std::to_string(n)); }
    // std::to_string prints a float with six decimals, so the authored argument 2 is logged as
    // "SetLevel 2.000000".
    void SetLevel(float v) { Calls().push_back("SetLevel " + std::to_string(v)); }
    void Say(std::string s) { Calls().push_back("Say " + s); }
    // A null button is logged as "none" instead of being dereferenced.
    void Pick(Button* b) { Calls().push_back("Pick " + (b ? b->gameObject()->name() : std::string("none"))); }
    // Left out of Reflect, so the tests bind it at run time through its member pointer instead of
    // by name from JSON.
    void OnClicked() { Calls().push_back("member"); }
    // The "method" values in the scene JSON must match the strings registered here, so renaming
    // one means changing the JSON as well.
    static void Reflect(TypeBuilder<ButtonTarget>& r) {
        r.Method("Show", &ButtonTarget::Show);
        r.Method("SetCount", &ButtonTarget::SetCount);
        r.Method("SetLevel", &ButtonTarget::SetLevel);
        r.Method("Say", &ButtonTarget::Say);
        r.Method("Pick", &ButtonTarget::Pick);
    }
};

// The order inside onClick is the order the tests expect in the log. Play has no anchoredPosition
// and sits in the middle of the canvas, so on an 800 x 600 screen its 200 x 80 rect is centred on
// (400, 300).
const char* kScene = R"({"objects": [
  {"name": "Canvas", "transform": {"type": "RectTransform"},
   "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "uiScaleMode": "ConstantPixelSize"}],
   "children": [
     {"name": "Target", "components": [{"type": "ButtonTarget"}]},
     {"name": "Panel", "transform": {"type": "RectTransform"}},
     {"name": "Play", "transform": {"type": "RectTransform", "sizeDelta": [200, 80]},
      "components": [{"type": "Image", "color": "#3366FF"},
                     {"type": "Button", "onClick": [
                        {"target": {"ref": "Canvas/Target", "component": "ButtonTarget"}, "method": "Show"},
                        {"target": {"ref": "Canvas/Target", "component": "ButtonTarget"}, "method": "SetCount", "argument": 3},
                        {"target": {"ref": "Canvas/Target", "component": "ButtonTarget"}, "method": "SetLevel", "argument": 2},
                        {"target": {"ref": "Canvas/Target", "component": "ButtonTarget"}, "method": "Say", "argument": "hi"},
                        {"target": {"ref": "Canvas/Target", "component": "ButtonTarget"}, "method": "Pick",
                         "argument": {"ref": "Canvas/Play", "component": "Button"}},
                        {"target": {"ref": "Canvas/Panel"}, "method": "SetActive", "argument": false}]}]}
   ]}
]})";

class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        Calls().clear();
        Screen::SetResolution(800, 600);
        sandbox.LoadSceneJson(kScene);
        play = SceneObject::Find("Canvas/Play")->GetComponent<Button>();
        target = SceneObject::Find("Canvas/Target")->GetComponent<ButtonTarget>();
    }
    // Clears first, so the result holds just the calls of this one tap, and returns a copy that
    // later taps cannot alter.
    std::vector<std::string> Click() {
        Calls().clear();
        EXPECT_TRUE(test::Tap(sandbox, *play));
        return Calls();
    }
    test::Sandbox sandbox;
    Button* play = nullptr;
    ButtonTarget* target = nullptr;
    // Five entries for six authored calls: the sixth, SetActive on Panel, runs on a scene object
    // and writes nothing to the log.
    const std::vector<std::string> authored = {"Show", "SetCount 3", "SetLevel 2.000000", "Say hi",
                                               "Pick Play"};
};

// The first list is taken by value, so appending to it leaves the fixture's authored list
// unchanged.
std::vector<std::string> Plus(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

HC_REGISTER_TYPE(ButtonTarget, Behaviour)

TEST_F(ButtonTest, AuthoredCallsRunWithTheirArguments) {
    SceneObject* panel = SceneObject::Find("Canvas/Panel");
    ASSERT_TRUE(panel && panel->activeSelf());
    EXPECT_EQ(Click(), authored);
    EXPECT_FALSE(panel->activeSelf()) << "a scene object's SetActive can be bound";
}

TEST_F(ButtonTest, RuntimeListenersRunAfterAuthoredAndAreRemovedByIdentity) {
    auto first = play->onClick.AddListener([] { Calls().push_back("first"); });
    // No id is kept here: the same object and member pointer identify this listener when it is
    // removed below.
    play->onClick.AddListener(target, &ButtonTarget::OnClicked);
    play->onClick.AddListener([] { Calls().push_back("last"); });
    EXPECT_EQ(Click(), Plus(authored, {"first", "member", "last"}));

    EXPECT_TRUE(play->onClick.RemoveListener(first));
    EXPECT_FALSE(play->onClick.RemoveListener(first)) << "already gone";
    EXPECT_TRUE(play->onClick.RemoveListener(target, &ButtonTarget::OnClicked));
    EXPECT_EQ(Click(), Plus(authored, {"last"}));

    play->onClick.RemoveAllListeners();
    EXPECT_EQ(Click(), authored) << "removing every runtime listener keeps the authored calls";
}

TEST_F(ButtonTest, ListChangesDuringAClickAndDeadOwners) {
    // Declared before the first listener, which captures it by reference, because the id is known
    // only once the second listener has been added.
    CallbackList<>::ListenerId second = 0;
    play->onClick.RemoveAllListeners();
    play->onClick.AddListener([&] {
        Calls().push_back("a");
        play->onClick.RemoveListener(second);
        play->onClick.AddListener([] { Calls().push_back("added"); });
    });
    second = play->onClick.AddListener([] { Calls().push_back("b"); });
    EXPECT_EQ(Click(), Plus(authored, {"a"})) << "a removed listener is not called; an added one waits";
    // The first listener ran again and added another "added", but that one waits in turn, so a
    // single "added" is heard from the previous click.
    EXPECT_EQ(Click(), Plus(authored, {"a", "added"}));

    play->onClick.RemoveAllListeners();
    auto* owner = sandbox.CreateWith<ButtonTarget>("Owner");
    play->onClick.AddListener(owner, &ButtonTarget::OnClicked);
    DestroyImmediate(owner->gameObject());
    EXPECT_EQ(Click(), authored) << "a destroyed owner is never called back";
    // Authored calls are not part of this count: they have just run, yet it is zero once the dead
    // owner's entry is gone.
    EXPECT_EQ(play->onClick.listenerCount(), 0u);
}

TEST_F(ButtonTest, DisabledButtonObjectRaisesNothing) {
    play->SetEnabled(false);
    Calls().clear();
    // Taps the button's centre by coordinates, since Click() expects its tap to succeed and would
    // report a failure here.
    test::TapAt(sandbox, {400, 300});
    EXPECT_TRUE(Calls().empty());
}

TEST(ButtonContentTest, BadCallsAreContentErrorsNamingTheField) {
    struct Case {
        const char* call;
        const char* message;
    };
    const Case cases[] = {
        {R"({"target": {"ref": "T", "component": "ButtonTarget"}, "method": "Nope"})", "no method 'Nope'"},
        {R"({"target": {"ref": "Missing", "component": "ButtonTarget"}, "method": "Show"})",
         "no object at path"},
        {R"({"target": {"ref": "T", "component": "ButtonTarget"}, "method": "Show", "argument": 1})",
         "takes nothing"},
        {R"({"target": {"ref": "T", "component": "ButtonTarget"}, "method": "Say", "argument": 2})",
         "takes a string"},
        {R"({"target": {"ref": "T", "component": "ButtonTarget"}, "method": "Show", "dynamic": true})",
         "passes no value"},
        {R"({"target": {"ref": "T"}, "method": "Show"})", "no method 'Show' on object 'T'"},
        {R"({"target": {"ref": "T", "component": "ButtonTarget"}, "method": "Show", "when": 1})",
         "unknown key 'when'"},
    };
    // A fresh sandbox for each case keeps one rejected scene from affecting the next.
    for (const Case& c : cases) {
        test::Sandbox sandbox;
        // The call under test becomes the sole onClick entry of B, and T exists as a valid target,
        // so the error can be put down to that call.
        std::string json = R"({"objects": [{"name": "T", "components": [{"type": "ButtonTarget"}]},
            {"name": "B", "components": [{"type": "Button", "onClick": [)" +
                           std::string(c.call) + "]}]}]}";
        try {
            sandbox.LoadSceneJson(json);
            ADD_FAILURE() << "accepted " << c.call;
        } catch (const ContentError& e) {
            std::string what = e.what();
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
            EXPECT_NE(what.find("onClick"), std::string::npos) << what;
        }
        // T and B are well formed apart from the bad call, so finding B here would mean that a
        // failed load had left objects behind.
        EXPECT_EQ(SceneObject::Find("B"), nullptr) << "nothing of a bad scene is left";
    }
}
