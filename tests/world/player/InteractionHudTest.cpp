/*
 * Checks the on-screen interaction HUD by raising game events by hand and reading back the images.
 * Icon events drive the floating icon and the sprite and bounce of the Interact button; hover and
 * interaction events decide which buttons are shown, touchable and lit. Visibility and touch
 * switch at once but tints fade, so tests step time before reading a colour. No cat or animator is
 * present, so the tests themselves set the order and timing of pick, drop and throw.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "support/Sandbox.h"
#include "world/player/InteractButtonUI.h"
#include "world/player/InteractButtonUIAnimation.h"
#include "world/player/InteractionButtonsUI.h"
#include "world/player/InteractionIconUI.h"
#include "world/player/PCInteractableRaycasterEvent.h"
#include "world/player/PlayerInteractionsEvent.h"
#include "world/props/Interactable.h"
#include "world/props/InteractionIconEvent.h"

namespace {

class Lamp : public Interactable {};

// The Hud components sit on an object of their own, so hiding an image does not switch off the
// component that has to show it again. Icon and Drop start hidden, Throw starts shown. The two
// tints differ in red, 0.5 against 1, which is the channel the tests read.
constexpr const char* kHud = R"({"objects": [
  {"name": "Data", "components": [{"type": "PlayerData", "playerCamera": {"ref": "Cam", "component": "Camera"}}]},
  {"name": "Cam", "components": [{"type": "Camera"}]},
  {"name": "Prop", "transform": {"position": [0, 0, 9.5]}},
  {"name": "Canvas", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}], "children": [
    {"name": "Icon", "active": false, "transform": {"type": "RectTransform"}, "components": [{"type": "Image"}]},
    {"name": "Interact", "transform": {"type": "RectTransform"}, "components": [
      {"type": "Image"}, {"type": "InteractButtonUI", "image": {"ref": "Canvas/Interact", "component": "Image"}},
      {"type": "InteractButtonUIAnimation", "buttonTrans": {"ref": "Canvas/Interact"},
       "endScale": [1.3, 1.3, 1.3], "setLoopsValue": -1, "loopType": "Yoyo", "ease": "OutBack"}]},
    {"name": "Drop", "active": false, "transform": {"type": "RectTransform"}, "components": [{"type": "Image"}]},
    {"name": "Throw", "transform": {"type": "RectTransform"}, "components": [{"type": "Image"}]}]},
  {"name": "Hud", "components": [
    {"type": "InteractionIconUI", "iconImage": {"ref": "Canvas/Icon", "component": "Image"}},
    {"type": "InteractionButtonsUI",
     "interactBtnImg": {"ref": "Canvas/Interact", "component": "Image"},
     "dropBtnImg": {"ref": "Canvas/Drop", "component": "Image"},
     "throwBtnImg": {"ref": "Canvas/Throw", "component": "Image"},
     "disabledColor": [0.5, 0.5, 0.5, 1], "enabledColor": [1, 1, 1, 1]}]}]})";

class InteractionHudTest : public ::testing::Test {
protected:
    void SetUp() override {
        sandbox.LoadSceneJson(kHud);
        // Runs a first frame so the components are up before a test raises events.
        sandbox.Step();
        icon = Image("Canvas/Icon");
        prop = engine::SceneObject::Find("Prop")->transform();
        sprite.SetNativeSize({64, 32});
    }
    // Hidden objects too: "Canvas/Child".
    static engine::Image* Image(const char* path) {
        // Starts from the active Canvas and searches its children, which also finds inactive ones.
        // "Canvas/" is 7 characters, so "Canvas/Icon" becomes "Icon"; a path without that prefix
        // would be cut in the wrong place.
        engine::Transform* canvas = engine::SceneObject::Find("Canvas")->transform();
        return canvas->Find(std::string(path).substr(7))->gameObject()->GetComponent<engine::Image>();
    }

    engine::test::Sandbox sandbox;
    engine::Sprite sprite;
    engine::Sprite other;
    engine::Image* icon = nullptr;
    engine::Transform* prop = nullptr;
};

TEST_F(InteractionHudTest, TheIconFloatsOverThePropAndShrinksWithDistance) {
    InteractionIconEvent::Enable(&sprite, prop, 2.0f, false);
    ASSERT_TRUE(icon->gameObject()->activeSelf());
    EXPECT_EQ(&sprite, icon->sprite.get());
    auto* camera = engine::SceneObject::Find("Cam")->GetComponent<engine::Camera>();
    const engine::Vector3 screen = camera->WorldToScreenPoint(prop->position());
    EXPECT_NEAR(9.5f, screen.z, 1e-4f);
    EXPECT_NEAR(screen.x, icon->transform()->position().x, 1e-3f);
    EXPECT_NEAR(screen.y, icon->transform()->position().y, 1e-3f);
    // Both scales expected in this test fit size / (depth + 0.5): 2 / (9.5 + 0.5) = 0.2 here and 2
    // / (4.5 + 0.5) = 0.4 after the move. It is depth along the view that counts, not distance,
    // since the sideways shift to x = 1 does not alter the result.
    EXPECT_NEAR(0.2f, icon->transform()->localScale().x, 1e-5f);

    // It follows the prop; at the follow rate of 75 per second a 60 Hz frame covers the whole way.
    prop->SetPosition({1, 0, 4.5f});
    sandbox.Step();
    const engine::Vector3 moved = camera->WorldToScreenPoint(prop->position());
    EXPECT_NEAR(moved.x, icon->transform()->position().x, 1e-2f);
    EXPECT_NEAR(0.4f, icon->transform()->localScale().x, 1e-4f);

    InteractionIconEvent::Disable();
    EXPECT_FALSE(icon->gameObject()->activeSelf());
    // The sprite is let go as well as hidden, so no old icon remains for the next prop.
    EXPECT_FALSE(icon->sprite);
}

TEST_F(InteractionHudTest, TheInteractButtonShowsThePropsIconAndBouncesWhenAsked) {
    auto* button = engine::SceneObject::Find("Canvas/Interact");
    // The scene sets no default icon; this is the one the button must fall back to once the prop's
    // icon is disabled.
    button->GetComponent<InteractButtonUI>()->defaultIcon = &other;
    auto* bounce = button->GetComponent<InteractButtonUIAnimation>();
    InteractionIconEvent::Enable(&sprite, prop, 1.0f, true);
    EXPECT_EQ(&sprite, Image("Canvas/Interact")->sprite.get());
    EXPECT_TRUE(bounce->isBouncing());
    sandbox.StepSeconds(0.2f);
    // The bounce heads for 1.3 and loops without end, so a loose bound shows that it moves without
    // depending on the easing curve.
    EXPECT_GT(button->transform()->localScale().x, 1.01f);

    // The same prop without the bounce flag must stop the running bounce and restore the scale at
    // once; no frame is stepped before the check.
    InteractionIconEvent::Enable(&sprite, prop, 1.0f, false);
    EXPECT_FALSE(bounce->isBouncing());
    EXPECT_FLOAT_EQ(1.0f, button->transform()->localScale().x);

    // Started again so that Disable, too, is seen to stop a live bounce.
    InteractionIconEvent::Enable(&sprite, prop, 1.0f, true);
    InteractionIconEvent::Disable();
    EXPECT_EQ(&other, Image("Canvas/Interact")->sprite.get());
    EXPECT_FALSE(bounce->isBouncing());
    EXPECT_FLOAT_EQ(1.0f, button->transform()->localScale().x);
}

// The state of one button after a record and the fades that follow it.
struct ButtonState {
    // When shown is false the other two values are not checked.
    bool shown;
    bool touchable;
    bool enabledTint;
};

struct ButtonsCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture and get the lamp as an
    // argument.
    void (*raise)(Lamp*);
    ButtonState interact, drop, thrown;
};

TEST_F(InteractionHudTest, TheButtonsFollowTheHoverAndTheCarry) {
    auto* lamp = sandbox.CreateWith<Lamp>("Lamp");
    // The rows are one continuous story, not separate cases: each starts from the state the row
    // before left, so reordering them changes the expected values. Interact and Drop share a
    // place, with exactly one of them shown in each row; while holding, a hover brings Interact
    // back and losing it returns Drop. Throw is lit from the start and greys at the throw.
    const ButtonsCase steps[] = {
        {"hover",
         [](Lamp* l) { PCInteractableRaycasterEvent::SetInteractable(l); },
         {true, true, true},
         {false, false, false},
         {true, true, true}},
        {"interact",
         [](Lamp* l) { PlayerInteractionsEvent::Interact(l); },
         {true, false, false},
         {false, false, false},
         {true, true, true}},
        {"pick",
         [](Lamp*) {
             // PickStart opens the carry and Pick is the grab moment; a Pick with no open carry is
             // ignored, as the next test shows.
             PlayerInteractionsEvent::PickStart(nullptr);
             PlayerInteractionsEvent::Pick();
         },
         {false, false, false},
         {true, true, true},
         {true, true, true}},
        {"hover while holding",
         [](Lamp* l) { PCInteractableRaycasterEvent::SetInteractable(l); },
         {true, true, true},
         {false, false, false},
         {true, true, true}},
        {"nothing while holding",
         [](Lamp*) { PCInteractableRaycasterEvent::SetInteractable(nullptr); },
         {false, false, false},
         {true, true, true},
         {true, true, true}},
        {"throw",
         [](Lamp*) { PlayerInteractionsEvent::ThrowStart(); },
         {true, false, false},
         {false, false, false},
         {true, false, false}},
        {"nothing",
         [](Lamp*) { PCInteractableRaycasterEvent::SetInteractable(nullptr); },
         {true, false, false},
         {false, false, false},
         {true, false, false}},
    };
    auto expect = [](const char* path, const ButtonState& s) {
        SCOPED_TRACE(path);
        engine::Image* img = Image(path);
        EXPECT_EQ(s.shown, img->gameObject()->activeSelf());
        if (!s.shown) return;
        EXPECT_EQ(s.touchable, img->raycastTarget);
        EXPECT_FLOAT_EQ(s.enabledTint ? 1.0f : 0.5f, img->color.r);
    };
    for (const ButtonsCase& step : steps) {
        SCOPED_TRACE(step.name);
        step.raise(lamp);
        // Long enough for the fade to finish, so the tint can be compared exactly.
        sandbox.StepSeconds(0.6f);
        expect("Canvas/Interact", step.interact);
        expect("Canvas/Drop", step.drop);
        expect("Canvas/Throw", step.thrown);
    }
}

// Interact then Drop before the pick clip's grab moment: the late grab must not offer Drop and Throw
// for an empty paw. A grab after a throw's release (the clip cut short) is just as stale.
TEST_F(InteractionHudTest, AGrabAfterTheItemLeftThePawChangesNoButton) {
    auto* lamp = sandbox.CreateWith<Lamp>("Lamp");
    const std::pair<const char*, void (*)()> releases[] = {
        {"drop", [] { PlayerInteractionsEvent::Drop(); }},
        {"throw",
         [] {
             PlayerInteractionsEvent::ThrowStart();
             PlayerInteractionsEvent::Throw();
         }},
    };
    // Both releases run in the same scene, so the second also starts from what the first left
    // behind.
    for (const auto& [name, release] : releases) {
        SCOPED_TRACE(name);
        PCInteractableRaycasterEvent::SetInteractable(lamp);
        PlayerInteractionsEvent::PickStart(nullptr);
        PlayerInteractionsEvent::Interact(lamp);
        PCInteractableRaycasterEvent::SetInteractable(nullptr);
        release();
        // The item is already gone when the grab arrives, as when a clip still plays on after the
        // release.
        sandbox.StepSeconds(0.1f);
        PlayerInteractionsEvent::Pick();
        sandbox.StepSeconds(0.6f);
        EXPECT_FALSE(Image("Canvas/Drop")->gameObject()->activeSelf());
        engine::Image* thrown = Image("Canvas/Throw");
        // Throw stays visible when the paw is empty, so it is checked for being grey and
        // untouchable rather than hidden.
        EXPECT_FALSE(thrown->raycastTarget);
        EXPECT_FLOAT_EQ(0.5f, thrown->color.r);
        EXPECT_TRUE(Image("Canvas/Interact")->gameObject()->activeSelf());
        EXPECT_FALSE(Image("Canvas/Interact")->raycastTarget);
    }
    // The next real pick still shows them.
    PlayerInteractionsEvent::PickStart(nullptr);
    // A fresh PickStart makes this grab count, so ignoring the stale ones must not block later
    // picks.
    PlayerInteractionsEvent::Pick();
    sandbox.StepSeconds(0.6f);
    EXPECT_TRUE(Image("Canvas/Drop")->gameObject()->activeSelf());
    EXPECT_TRUE(Image("Canvas/Throw")->raycastTarget);
}

TEST_F(InteractionHudTest, AGreyingFadeTakesItsTime) {
    PCInteractableRaycasterEvent::SetInteractable(nullptr);
    engine::Image* interact = Image("Canvas/Interact");
    EXPECT_FALSE(interact->raycastTarget) << "touches go off at once";
    sandbox.StepSeconds(0.25f);
    // Bounds set inside the ends of the fade, 1 and 0.5: a tint that jumped straight to grey fails
    // here, and one that had not begun to change fails the next check.
    EXPECT_GT(interact->color.r, 0.55f);
    EXPECT_LT(interact->color.r, 0.95f);
}

}  // namespace
