/*
 * Checks what a prop does when the player looks at it, looks away or uses it. Hovering switches on
 * the outline and raises a record that asks for the prop's icon; un-hovering undoes both, and
 * interacting does the same and also disables the collider. The fixture builds one lamp per test,
 * with or without an icon on a child object, and a probe collects the icon records.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Sprite.h"
#include "support/Sandbox.h"
#include "tests/world/player/RecordProbe.h"
#include "world/props/Interactable.h"
#include "world/props/InteractionIcon.h"
#include "world/props/InteractionIconEvent.h"

namespace {

// Adds nothing of its own, so the tests see the behaviour of Interactable itself.
class Lamp : public Interactable {};

class InteractableTest : public ::testing::Test {
protected:
    Lamp* MakeLamp(bool withIcon) {
        engine::SceneObject* obj = sandbox.Create("Lamp");
        auto* lamp = obj->AddComponent<Lamp>();
        obj->AddComponent<engine::BoxCollider>();
        outline = obj->AddComponent<engine::Outline>();
        // Starts off, so a lit outline in a test can only come from the hover.
        outline->SetEnabled(false);
        if (withIcon) {
            // The icon sits on a child: it is drawn over the child's transform.
            engine::SceneObject* point = sandbox.Create("IconPoint", obj->transform());
            icon = point->AddComponent<InteractionIcon>();
            icon->icon = &sprite;
            icon->scaleFactor = 2.0f;
            icon->animateButton = true;
        }
        // Everything is attached and configured before this first step, so the components start
        // with their final settings.
        sandbox.Step();
        return lamp;
    }

    engine::test::Sandbox sandbox;
    engine::Sprite sprite;
    engine::Outline* outline = nullptr;
    InteractionIcon* icon = nullptr;
    RecordProbe<InteractionIconEvent> icons;
};

TEST_F(InteractableTest, HoverLightsThePropAndShowsItsIconOverTheIconsObject) {
    Lamp* lamp = MakeLamp(true);
    lamp->OnHover();
    EXPECT_TRUE(outline->enabled());
    ASSERT_EQ(1u, icons.records.size());
    const InteractionIconEvent& shown = icons.records[0];
    EXPECT_EQ(InteractionIconEvents::Enable, shown.Event);
    EXPECT_EQ(&sprite, shown.Icon.get());
    EXPECT_EQ(icon->transform(), shown.IconPoint.get());
    EXPECT_FLOAT_EQ(2.0f, shown.ScaleFactor);
    EXPECT_TRUE(shown.AnimateButton);

    lamp->OnUnHover();
    EXPECT_FALSE(outline->enabled());
    ASSERT_EQ(2u, icons.records.size());
    EXPECT_EQ(InteractionIconEvents::Disable, icons.records[1].Event);
    // Disable writes only the kind.
    EXPECT_EQ(&sprite, icons.records[1].Icon.get());
}

TEST_F(InteractableTest, InteractingUnhoversAndMakesThePropUnreachable) {
    Lamp* lamp = MakeLamp(true);
    lamp->OnHover();
    lamp->OnInteract();
    // The test never calls OnUnHover: interacting turns the outline off and raises the disable
    // record by itself.
    EXPECT_FALSE(outline->enabled());
    EXPECT_EQ(1, icons.Count(InteractionIconEvents::Disable));
    EXPECT_FALSE(lamp->GetComponent<engine::BoxCollider>()->enabled());
}

TEST_F(InteractableTest, APropWithoutIconRaisesNoIconRecords) {
    Lamp* lamp = MakeLamp(false);
    lamp->OnHover();
    lamp->OnUnHover();
    EXPECT_TRUE(icons.records.empty());
}

}  // namespace
