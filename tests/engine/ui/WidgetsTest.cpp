/*
 * Exercises the UI widgets end to end: scenes are loaded from JSON, pointer and key input is
 * simulated, and the resulting layout, colours, hit order and text are read back. The fixture owns
 * a sandbox whose assets come from the UI fixture folder and sets a portrait screen before each
 * test; tests that need round numbers switch to 1000 by 1000 before loading their scene. A small
 * probe behaviour records the calls made to it from scene data. Expected values are mostly worked
 * out by hand from the JSON, so changing a size, alpha or order there changes the assertions too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/object/Objects.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIModule.h"
#include "support/Sandbox.h"
#include "support/UiDriver.h"

using namespace engine;

namespace {

// Content binds a text input to a method taking the text, as a name picker does.
class NameProbe : public Behaviour {
public:
    // Appended to on each call, so a test can check both the text passed and how many times the
    // event fired.
    std::vector<std::string> names;
    void SetUsername(std::string name) { names.push_back(std::move(name)); }
    // The scene names the method as a string, so it has to be reflected under exactly that name
    // for the onEndEdit entry to find it.
    static void Reflect(TypeBuilder<NameProbe>& r) { r.Method("SetUsername", &NameProbe::SetUsername); }
};

std::string FixtureDir() {
    return std::string(HC_SOURCE_DIR) + "/tests/fixtures/ui";
}

// The example a content author starts from: a portrait canvas with a background image, a label and a
// button whose click shows the label's object.
const char* kMenu = R"({"objects": [
  {"name": "Canvas", "layer": "UI", "transform": {"type": "RectTransform"},
   "components": [
     {"type": "Canvas", "sortingOrder": 0},
     {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 1}],
   "children": [
     {"name": "Background", "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      "components": [{"type": "Image", "sprite": {"asset": "sprites/block"}, "color": "#FFFFFF", "raycastTarget": false}]},
     {"name": "Title", "active": false,
      "transform": {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                    "anchoredPosition": [0, -100], "sizeDelta": [800, 120]},
      "components": [{"type": "Text", "text": "<b>House</b> <color=#FFAA00>Cat</color>", "fontSize": 72,
                      "alignment": "MiddleCenter", "color": "#202020"}]},
     {"name": "Play", "transform": {"type": "RectTransform", "anchoredPosition": [0, -300], "sizeDelta": [400, 140]},
      "components": [
        {"type": "Image", "sprite": {"asset": "sprites/dot"}, "imageType": "Sliced"},
        {"type": "Button", "colors": {"pressedColor": "#C0C0C0"},
         "onClick": [{"target": {"ref": "Canvas/Title"}, "method": "SetActive", "argument": true}]}],
      "children": [
        {"name": "Label", "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
         "components": [{"type": "Text", "text": "Play", "fontSize": 48, "raycastTarget": false}]}]}
   ]}
]})";

class WidgetsTest : public ::testing::Test {
protected:
    // Half of the 1080 by 1920 reference resolution that the menu's scaler uses, so one layout
    // unit there becomes half a pixel. The sandbox member is already constructed when this runs.
    void SetUp() override { Screen::SetResolution(540, 960); }
    test::Sandbox sandbox{{.seed = 1, .assetsDir = FixtureDir()}};
};

}  // namespace

// Lets scene JSON create the probe by its type name, as the text input test does.
HC_REGISTER_TYPE(NameProbe, Behaviour)

TEST_F(WidgetsTest, MenuExampleLoadsLaysOutAndClicks) {
    sandbox.LoadSceneJson(kMenu);
    auto* play = SceneObject::Find("Canvas/Play")->GetComponent<Button>();
    auto* image = play->GetComponent<Image>();
    ASSERT_TRUE(image->sprite);
    EXPECT_EQ(image->sprite->nativeSize(), Vector2(12, 8)) << "size read from the PNG";
    EXPECT_EQ(image->type, ImageType::Sliced);
    // 400 units wide at a scale of 0.5 gives 200 pixels. The centre sits 300 units, or 150 pixels,
    // below the middle of the 960 pixel screen, at y = 330.
    Rect r = play->GetComponent<Image>()->screenRect();
    EXPECT_NEAR(r.width, 200, 1e-3f);
    EXPECT_NEAR(r.center().y, 480 - 150, 1e-3f);
    auto* bg = SceneObject::Find("Canvas/Background")->GetComponent<Image>();
    // This sprite has a colour of its own and no texture file, and that colour is separate from
    // the white set on the Image in the scene.
    EXPECT_EQ(bg->sprite->color, Color(1.0f, 128.0f / 255.0f, 0.0f));
    EXPECT_EQ(bg->sprite->textureFile(), "");

    ASSERT_TRUE(test::Tap(sandbox, *play));
    // Looked up after the tap because the scene starts the title inactive; finding it is taken as
    // the sign that the authored SetActive call ran with true.
    SceneObject* title = SceneObject::Find("Canvas/Title");
    ASSERT_NE(title, nullptr) << "the click showed the title";
    auto* text = title->GetComponent<Text>();
    EXPECT_EQ(text->plainText(), "House Cat");
    // The bold word, the plain space between the tags and the coloured word each form a run. The
    // last run has no size tag, so it keeps the font size of 72.
    ASSERT_EQ(text->runs().size(), 3u);
    EXPECT_TRUE(text->runs()[0].bold);
    EXPECT_FLOAT_EQ(text->runs()[2].size, 72);
    // The title hangs from the top edge with its pivot at its own top, so its upper side is 100
    // units, or 50 pixels, below 960.
    EXPECT_NEAR(text->screenRect().yMax(), 960 - 50, 1e-3f);
}

TEST_F(WidgetsTest, PressedButtonTintsItsImageUntilReleased) {
    sandbox.LoadSceneJson(kMenu);
    auto* play = SceneObject::Find("Canvas/Play")->GetComponent<Button>();
    auto* image = play->GetComponent<Image>();
    Vector2 c = test::ScreenCentre(*play);
    test::PointerDown(sandbox, c);
    EXPECT_TRUE(play->isPressed());
    // The authored pressed colour #C0C0C0 is 192 of 255 per channel, or 0.7529412. The image's own
    // colour leaves the tint unchanged here.
    EXPECT_EQ(image->finalColor(), Color(0.7529412f, 0.7529412f, 0.7529412f));
    test::PointerUp(sandbox, c);
    EXPECT_FALSE(play->isPressed());
    EXPECT_NE(image->finalColor(), Color(0.7529412f, 0.7529412f, 0.7529412f));
}

TEST_F(WidgetsTest, SpriteAssetsAndTheProjectsReferenceResolution) {
    EXPECT_EQ(Resources::Load<Sprite>("sprites/block")->nativeSize(), Vector2(64, 32));
    auto* dot = Resources::Load<Sprite>("sprites/dot");
    ASSERT_NE(dot, nullptr);
    EXPECT_FLOAT_EQ(dot->border.left, 2);
    EXPECT_NE(dot->textureFile().find("sprites/dot.png"), std::string::npos);
    try {
        // Loading must throw. If it returns, the failure on the next line is recorded, and an
        // exception of another type escapes the catch and fails the test as well.
        sandbox.engine().assets().Load("sprites/broken", nullptr);
        ADD_FAILURE() << "a sprite naming a missing PNG loaded";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("no readable image at 'sprites/missing.png'"), std::string::npos)
            << e.what();
    }
    // Built directly, with no scene data applied, so these values are the ones a scaler has when
    // the JSON leaves the fields out.
    CanvasScaler defaults;
    EXPECT_EQ(defaults.referenceResolution, Vector2(1080, 1920));
    EXPECT_FLOAT_EQ(defaults.matchWidthOrHeight, 1.0f);
}

TEST_F(WidgetsTest, NestedGroupsMultiplyAlphaAndAndTheirFlags) {
    sandbox.LoadSceneJson(R"({"objects": [
      {"name": "Outer", "components": [{"type": "CanvasGroup", "alpha": 0.5}],
       "children": [{"name": "Inner", "components": [{"type": "CanvasGroup", "alpha": 0.5, "interactable": false}],
         "children": [{"name": "Leaf", "components": [{"type": "Image", "color": [1, 1, 1, 0.8]}]}]}]}
    ]})");
    auto* leaf = SceneObject::Find("Outer/Inner/Leaf")->GetComponent<Image>();
    auto* outer = SceneObject::Find("Outer")->GetComponent<CanvasGroup>();
    auto* inner = SceneObject::Find("Outer/Inner")->GetComponent<CanvasGroup>();
    // The leaf's own alpha is multiplied by both groups: 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_NEAR(leaf->finalColor().a, 0.2f, 1e-6f);
    CanvasGroup::State s = CanvasGroup::Resolve(leaf->transform());
    // A flag holds when each group in the chain allows it. The inner group alone turns
    // interactable off, while neither group has touched blocksRaycasts yet.
    EXPECT_FALSE(s.interactable);
    EXPECT_TRUE(s.blocksRaycasts);
    outer->blocksRaycasts = false;
    EXPECT_FALSE(CanvasGroup::Resolve(leaf->transform()).blocksRaycasts);
    // Cuts the chain at the inner group, leaving 0.8 * 0.5 = 0.4. The outer group's blocksRaycasts
    // = false drops out with it, so the flag resolves to true again.
    inner->ignoreParentGroups = true;
    EXPECT_NEAR(leaf->finalColor().a, 0.4f, 1e-6f) << "the outer group no longer counts";
    EXPECT_TRUE(CanvasGroup::Resolve(leaf->transform()).blocksRaycasts);
    // The same 0.4 for a different reason: the disabled group loses its ignoreParentGroups along
    // with its alpha, so the outer 0.5 applies again. If it still cut the chain, the result would
    // be 0.8.
    inner->SetEnabled(false);
    EXPECT_NEAR(leaf->finalColor().a, 0.4f, 1e-6f) << "a disabled group counts for nothing";
}

// A graphic keeps the chain of groups above it between frames: the chain follows a reparent, a group
// added or destroyed, and each group's fields are read afresh.
TEST_F(WidgetsTest, CachedGroupChainFollowsReparentsAndAlphaChanges) {
    sandbox.LoadSceneJson(R"({"objects": [
      {"name": "Faded", "components": [{"type": "CanvasGroup", "alpha": 0.5}],
       "children": [{"name": "Leaf", "components": [{"type": "Image"}]}]},
      {"name": "Plain", "children": [{"name": "Holder"}]}
    ]})");
    auto* leaf = SceneObject::Find("Faded/Leaf")->GetComponent<Image>();
    auto* faded = SceneObject::Find("Faded")->GetComponent<CanvasGroup>();
    Transform* holder = SceneObject::Find("Plain/Holder")->transform();
    EXPECT_NEAR(leaf->finalColor().a, 0.5f, 1e-6f);
    faded->alpha = 0.25f;
    EXPECT_NEAR(leaf->finalColor().a, 0.25f, 1e-6f) << "a group's alpha is read at each frame";
    // Lets a frame pass after the chain has been read, so the reparent below has to replace a
    // chain that is already in use.
    sandbox.Step();
    leaf->transform()->SetParent(holder);
    EXPECT_NEAR(leaf->finalColor().a, 1.0f, 1e-6f) << "moved out from under the group";
    // The group goes on Plain, the grandparent of the leaf, so a change further up than the direct
    // parent must be noticed too.
    auto* added = holder->parent()->gameObject()->AddComponent<CanvasGroup>();
    added->alpha = 0.8f;
    EXPECT_NEAR(leaf->finalColor().a, 0.8f, 1e-6f) << "a group added above counts at once";
    leaf->transform()->SetParent(faded->transform());
    EXPECT_NEAR(leaf->finalColor().a, 0.25f, 1e-6f) << "moved back under the first group";
    // Moves the holder first and then the leaf into it, giving the chain leaf, holder, Faded.
    // Plain's 0.8 is no longer above the leaf; if it still counted, the alpha would be 0.2.
    holder->SetParent(faded->transform());
    leaf->transform()->SetParent(holder);
    EXPECT_NEAR(leaf->finalColor().a, 0.25f, 1e-6f);
    // Destroys the component and not its object, so the leaf keeps its parents and just loses the
    // 0.25 factor. The pointer must not be used after this.
    DestroyImmediate(faded);
    EXPECT_NEAR(leaf->finalColor().a, 1.0f, 1e-6f) << "a destroyed group no longer counts";
}

TEST_F(WidgetsTest, OverrideSortingAndWorldSpaceCanvases) {
    Screen::SetResolution(1000, 1000);
    sandbox.LoadSceneJson(R"({"objects": [
      {"name": "World", "transform": {"type": "RectTransform", "sizeDelta": [2, 2]},
       "components": [{"type": "Canvas", "renderMode": "WorldSpace", "sortingOrder": 100}],
       "children": [{"name": "Sign", "transform": {"type": "RectTransform", "sizeDelta": [2, 2]}, "components": [{"type": "Image"}]}]},
      {"name": "Hud", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas", "sortingOrder": 5}],
       "children": [{"name": "Bar", "transform": {"type": "RectTransform", "sizeDelta": [100, 100]}, "components": [{"type": "Image"}]}]},
      {"name": "Main", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}],
       "children": [{"name": "Popup", "transform": {"type": "RectTransform", "sizeDelta": [100, 100]},
                     "components": [{"type": "Canvas", "overrideSorting": true, "sortingOrder": 10}, {"type": "Image"}]},
                    {"name": "Under", "transform": {"type": "RectTransform", "sizeDelta": [100, 100]}, "components": [{"type": "Image"}]}]}
    ]})");
    UIModule& ui = sandbox.engine().Module<UIModule>();
    // Lists the hit objects by name, front to back, so one comparison checks both which graphics
    // were hit and their order.
    auto names = [&](Vector2 p) {
        std::vector<std::string> out;
        for (auto& r : ui.RaycastAll(p)) out.push_back(r.gameObject->name());
        return out;
    };
    // The effective orders are 10 for Popup, 5 for Bar and 0 for Under, although Popup and Under
    // share the Main root canvas.
    EXPECT_EQ(names({500, 500}), (std::vector<std::string>{"Popup", "Bar", "Under"}))
        << "a nested canvas that overrides sorting rises above a higher root canvas; the world canvas needs "
           "a camera";

    // A stand-in camera: one world unit is 100 pixels around the screen centre.
    ui.SetWorldToScreen([](const Canvas&, Vector3 w, Vector2& s) {
        s = {500 + w.x * 100, 500 + w.y * 100};
        return true;
    });
    EXPECT_EQ(names({500, 500}).back(), "Sign")
        << "overlay canvases stay over world ones, whatever the order";
    // The overlay squares are 100 pixels wide and end at 550, so they miss this point. The sign
    // spans -1 to 1 world units, which the mapping turns into 400 to 600 pixels.
    EXPECT_EQ(names({560, 560}), std::vector<std::string>{"Sign"});
    auto* sign = SceneObject::Find("World/Sign")->GetComponent<Image>();
    Rect r = sign->screenRect();
    EXPECT_NEAR(r.x, 400, 1e-3f);
    EXPECT_NEAR(r.width, 200, 1e-3f);
}

TEST_F(WidgetsTest, TextInputTakesTypedTextWhileFocused) {
    Screen::SetResolution(1000, 1000);
    sandbox.LoadSceneJson(R"({"objects": [
      {"name": "Canvas", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}],
       "children": [
         {"name": "Name", "transform": {"type": "RectTransform", "sizeDelta": [300, 60]},
          "components": [{"type": "Image"},
                         {"type": "NameProbe"},
                         {"type": "InputField", "characterLimit": 6, "contentType": "Alphanumeric",
                          "onEndEdit": [{"target": {"ref": "Canvas/Name", "component": "NameProbe"}, "method": "SetUsername", "dynamic": true}],
                          "textComponent": {"ref": "Canvas/Name/Text", "component": "Text"},
                          "placeholder": {"ref": "Canvas/Name/Hint", "component": "Text"}}],
          "children": [{"name": "Text", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "raycastTarget": false}]},
                       {"name": "Hint", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "text": "Your name", "raycastTarget": false}]}]}
       ]}
    ]})");
    auto* field = SceneObject::Find("Canvas/Name")->GetComponent<InputField>();
    SceneObject* hint = SceneObject::Find("Canvas/Name/Hint");
    UIModule& ui = sandbox.engine().Module<UIModule>();
    std::vector<std::string> changes, ends;
    field->onValueChanged.AddListener([&](std::string s) { changes.push_back(s); });
    field->onEndEdit.AddListener([&](std::string s) { ends.push_back(s); });

    // Typing without focus is dropped and raises no change event; the list of changes compared
    // further down would otherwise hold an extra entry.
    ui.TypeText("ignored");
    EXPECT_EQ(field->text(), "") << "not focused yet";
    ASSERT_TRUE(test::Tap(sandbox, *field));
    EXPECT_TRUE(field->isFocused());
    // The alphanumeric content type filters out the space and the exclamation mark but keeps the
    // rest of the string.
    ui.TypeText("Tom 7!");
    EXPECT_EQ(field->text(), "Tom7");
    EXPECT_FALSE(hint->activeSelf());
    // Four characters are in place and the limit is six, so just "ab" fits and the remainder is
    // dropped.
    ui.TypeText("abcdef");
    EXPECT_EQ(field->text(), "Tom7ab") << "cut at the character limit";
    EXPECT_EQ(SceneObject::Find("Canvas/Name/Text")->GetComponent<Text>()->text(), "Tom7ab");

    auto& input = sandbox.engine().Module<InputModule>();
    // The key is released and stepped again so that this counts as a single press, removing one
    // character.
    input.SetKey("backspace", true);
    sandbox.Step();
    input.SetKey("backspace", false);
    sandbox.Step();
    EXPECT_EQ(field->text(), "Tom7a");
    input.SetKey("return", true);
    sandbox.Step();
    input.SetKey("return", false);
    EXPECT_FALSE(field->isFocused());
    // Return ends the edit once, and both the listener added in code and the call authored in the
    // scene receive the final text.
    EXPECT_EQ(ends, std::vector<std::string>{"Tom7a"});
    EXPECT_EQ(field->GetComponent<NameProbe>()->names, std::vector<std::string>{"Tom7a"})
        << "authored, with the text";
    // One change per TypeText call or deletion, not one per character, each carrying the whole
    // text after the edit.
    EXPECT_EQ(changes, (std::vector<std::string>{"Tom7", "Tom7ab", "Tom7a"}));

    ASSERT_TRUE(test::Tap(sandbox, *field));
    // The field covers 350 to 650 by 470 to 530 pixels, so this corner is well outside it. The
    // edit ends a second time although the text has not changed since the first.
    test::TapAt(sandbox, {10, 10});
    EXPECT_FALSE(field->isFocused()) << "a press elsewhere ends the edit";
    EXPECT_EQ(ends.size(), 2u);
    // Empties the field without raising onValueChanged, so the count stays at three, yet the
    // placeholder must still come back.
    field->SetTextWithoutNotify("");
    EXPECT_TRUE(hint->activeSelf());
    EXPECT_EQ(changes.size(), 3u);
}
