// The play HUD as shipped in "Level 1": hover, grab, carry and throw with the on-screen buttons, and the
// layout that follows the input the player uses.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/Project.h"
#include "engine/scene/SceneManagerImpl.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "support/Sandbox.h"
#include "support/UiDriver.h"
#include "world/player/HudInputLayout.h"
#include "world/player/PlayerData.h"
#include "world/player/PlayerInteractions.h"
#include "world/props/InteractionIcon.h"
#include "world/props/Pickable.h"

namespace {

using engine::SceneObject;

class Level1HudTest : public ::testing::Test {
protected:
    void SetUp() override {
        sandbox.engine().scenes().LoadNow("Level 1");
        plate = SceneObject::Find("Props/Plate");
        ASSERT_NE(nullptr, plate);
        // The props carry their icons in the shipped scene; give the plate one where it has none yet.
        if (!plate->GetComponent<InteractionIcon>()) {
            auto* icon = plate->AddComponent<InteractionIcon>();
            icon->icon = sandbox.engine().assets().Load<engine::Sprite>("sprites/hud/paw");
        }
        sandbox.StepSeconds(0.5f);  // the cat settles on the floor
        cat = SceneObject::Find("Cat")->GetComponent<PlayerInteractions>();
        view = PlayerData::PlayerCamera();
        ASSERT_NE(nullptr, view);
    }

    static engine::Image* Button(const char* name) {
        SceneObject* hud = SceneObject::Find("Hud");
        return hud->transform()->Find(name)->gameObject()->GetComponent<engine::Image>();
    }
    static bool Shown(const char* name) { return Button(name)->gameObject()->activeInHierarchy(); }
    static bool Touchable(const char* name) { return Shown(name) && Button(name)->raycastTarget; }

    // A finger on the phone's screen: press and release at the widget's centre.
    void Touch(const char* name) {
        const engine::Vector2 at = engine::test::ScreenCentre(*Button(name));
        ASSERT_GE(at.x, 0.0f) << name << " is not on screen";
        auto& input = sandbox.engine().Module<engine::InputModule>();
        input.SetMousePosition(at);
        input.SetMouseButton(0, true, engine::InputSource::Touch);
        sandbox.Step();
        input.SetMouseButton(0, false, engine::InputSource::Touch);
        sandbox.Step();
    }

    // Holds the plate in front of the cat's eye, where the hover ray meets its edge.
    void PlatePutInView() {
        const engine::Transform* eye = view->transform();
        plate->transform()->SetPosition(eye->position() + eye->forward() * 1.5f);
        sandbox.Step();
    }

    static bool OverlayShown() {
        return SceneObject::Find("Cat/Camera")
            ->transform()
            ->Find("InteractionsCamera")
            ->gameObject()
            ->activeSelf();
    }

    engine::Vector3 OnScreen(engine::Vector3 world) const { return view->WorldToScreenPoint(world); }

    engine::test::Sandbox sandbox;
    SceneObject* plate = nullptr;
    PlayerInteractions* cat = nullptr;
    engine::Camera* view = nullptr;
};

TEST_F(Level1HudTest, GrabDropAndThrowAreGreyAndUntouchableUntilTheyCanAct) {
    EXPECT_EQ(engine::InputSource::Touch, engine::Input::lastSource());
    EXPECT_TRUE(Shown("Interact"));
    EXPECT_FALSE(Touchable("Interact"));
    EXPECT_FALSE(Shown("Drop"));
    EXPECT_TRUE(Shown("Throw"));
    EXPECT_FALSE(Touchable("Throw"));
    EXPECT_TRUE(Touchable("Attack"));
    EXPECT_FALSE(SceneObject::Find("Hud")->transform()->Find("InteractionIcon")->gameObject()->activeSelf());

    // The reticle marks the middle of the view, where the hover ray goes.
    const engine::Vector2 centre = engine::test::ScreenCentre(*Button("Reticle"));
    EXPECT_NEAR(engine::Screen::width() * 0.5f, centre.x, 1.0f);
    EXPECT_NEAR(engine::Screen::height() * 0.5f, centre.y, 1.0f);

    // Touching the grey Grab does nothing.
    Touch("Interact");
    sandbox.StepSeconds(0.5f);
    EXPECT_EQ(nullptr, cat->heldItem());
}

TEST_F(Level1HudTest, HoverShowsTheIconThenGrabCarriesAndThrowThrowsThePlate) {
    PlatePutInView();
    engine::Image* icon = Button("InteractionIcon");
    ASSERT_TRUE(icon->gameObject()->activeInHierarchy()) << "the icon shows over the hovered plate";
    EXPECT_EQ(plate->GetComponent<InteractionIcon>()->icon.get(), icon->sprite.get());
    const engine::Vector3 platePoint = OnScreen(plate->transform()->position());
    EXPECT_NEAR(platePoint.x, icon->transform()->position().x, 2.0f);
    EXPECT_NEAR(platePoint.y, icon->transform()->position().y, 2.0f);
    sandbox.StepSeconds(0.4f);
    EXPECT_TRUE(Touchable("Interact"));
    EXPECT_FALSE(Touchable("Throw"));

    Touch("Interact");
    sandbox.StepSeconds(0.5f);  // the pick clip's grab moment, then its end
    ASSERT_EQ(plate->GetComponent<Pickable>(), cat->heldItem());
    EXPECT_EQ(SceneObject::Find("Cat/Camera/CarryPoint")->transform(), plate->transform()->parent());
    EXPECT_FALSE(Shown("Interact"));
    EXPECT_TRUE(Touchable("Drop"));
    EXPECT_TRUE(Touchable("Throw"));
    // Carried on the overlay, low and to the side, so the middle of the view stays free.
    EXPECT_EQ(engine::LayerMask::NameToLayer("CatLeg"), plate->layer());
    EXPECT_TRUE(OverlayShown());
    const engine::Vector3 held = OnScreen(plate->transform()->position());
    EXPECT_GT(std::fabs(held.x - engine::Screen::width() * 0.5f), engine::Screen::width() * 0.15f);
    EXPECT_LT(held.y, engine::Screen::height() * 0.3f);

    Touch("Throw");
    sandbox.StepSeconds(0.6f);
    EXPECT_EQ(nullptr, cat->heldItem());
    EXPECT_EQ(nullptr, plate->transform()->parent());
    EXPECT_EQ(engine::LayerMask::NameToLayer("Props"), plate->layer());
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(Shown("Drop"));
    EXPECT_FALSE(Touchable("Throw"));
}

// Interact and then Drop within the pick clip's first 0.2 s: the late grab must leave the plate where it
// was dropped, drawn by the main view, and offer nothing to drop or throw.
TEST_F(Level1HudTest, ADropBeforeTheGrabMomentLeavesThePawEmpty) {
    PlatePutInView();
    auto& input = sandbox.engine().Module<engine::InputModule>();
    input.TapVirtualButton("Interact");
    sandbox.Step();
    ASSERT_EQ(plate->GetComponent<Pickable>(), cat->heldItem());
    input.TapVirtualButton("Drop");
    sandbox.Step();
    ASSERT_EQ(nullptr, cat->heldItem());
    sandbox.StepSeconds(0.6f);
    EXPECT_EQ(nullptr, plate->transform()->parent());
    EXPECT_EQ(engine::LayerMask::NameToLayer("Props"), plate->layer());
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(Shown("Drop"));
    EXPECT_FALSE(Touchable("Throw"));
}

TEST_F(Level1HudTest, KeysAndMouseGetSmallKeyHintsAndATouchBringsTheStickBack) {
    auto* layout = SceneObject::Find("Hud")->GetComponent<HudInputLayout>();
    ASSERT_NE(nullptr, layout);
    auto* stick = SceneObject::Find("Hud/Stick");
    auto* grab = Button("Interact")->transform()->Find("Label")->gameObject()->GetComponent<engine::Text>();
    const engine::Rect touchRect = Button("Throw")->screenRect();
    EXPECT_TRUE(stick->activeSelf());
    EXPECT_EQ("Grab", grab->plainText());

    auto& input = sandbox.engine().Module<engine::InputModule>();
    input.SetKey("w", true);
    sandbox.Step();
    input.SetKey("w", false);
    sandbox.Step();
    EXPECT_TRUE(layout->keysLayout());
    EXPECT_FALSE(stick->activeSelf());
    EXPECT_EQ("E Grab", grab->plainText());
    const engine::Rect keysRect = Button("Throw")->screenRect();
    EXPECT_LT(keysRect.width * keysRect.height, touchRect.width * touchRect.height * 0.6f);
    EXPECT_LT(keysRect.yMax(), engine::Screen::height() * 0.15f) << "one low row, clear of the view";
    EXPECT_EQ(
        "F Throw",
        Button("Throw")->transform()->Find("Label")->gameObject()->GetComponent<engine::Text>()->plainText());

    // The keys still act, and the hints grey and light up as the buttons do.
    PlatePutInView();
    input.TapVirtualButton("Interact");
    sandbox.StepSeconds(0.5f);
    EXPECT_EQ(plate->GetComponent<Pickable>(), cat->heldItem());
    EXPECT_TRUE(Touchable("Throw"));

    Touch("Drop");
    EXPECT_FALSE(layout->keysLayout());
    EXPECT_TRUE(stick->activeSelf());
    EXPECT_EQ("Grab", grab->plainText());
    EXPECT_EQ(touchRect.width, Button("Throw")->screenRect().width);
}

}  // namespace
