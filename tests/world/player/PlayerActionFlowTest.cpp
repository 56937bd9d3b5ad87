#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "tests/world/player/CatRig.h"
#include "tests/world/player/RecordProbe.h"
#include "world/player/PCInteractableRaycaster.h"
#include "world/player/PCInteractableRaycasterEvent.h"
#include "world/props/InteractionIconEvent.h"
#include "world/props/ItemPhysics.h"

namespace {

// The typical action end to end: the view ray finds the book, Interact takes it, the pick clip's grab
// moves it to the paw, Throw releases it along the view and it knocks a resting cup away.
TEST(PlayerActionFlowTest, HoverPickThrowAndKnockACupAway) {
    engine::test::Sandbox sandbox;
    CatRig cat(sandbox);
    auto* raycaster = cat.view->gameObject()->AddComponent<PCInteractableRaycaster>();
    raycaster->interactableLayer = ~0;
    Pickable* book = cat.MakeBook({0, 1, 3});
    auto* outline = book->gameObject()->AddComponent<engine::Outline>();
    outline->SetEnabled(false);

    engine::SceneObject* cup = sandbox.Create("Cup");
    cup->transform()->SetPosition({0, 1, 7});
    cup->AddComponent<engine::RigidBody>()->SetUseGravity(false);
    cup->AddComponent<engine::BoxCollider>()->SetSize({0.6f, 0.6f, 0.6f});
    auto* cupPhysics = cup->AddComponent<ItemPhysics>();

    RecordProbe<PCInteractableRaycasterEvent> hover;
    sandbox.Step();
    ASSERT_EQ(1u, hover.records.size());
    EXPECT_EQ(book, hover.records[0].Interactable.get());
    EXPECT_TRUE(outline->enabled());
    EXPECT_EQ(book, cat.interactions->hovered());

    cat.Tap("Interact");
    EXPECT_FALSE(outline->enabled());
    cat.ToActionMoment();
    EXPECT_EQ(cat.pickPoint, book->transform()->parent());
    cat.ToActionEnd();

    cat.Tap("Throw");
    cat.ToActionMoment();
    auto* bookPhysics = book->GetComponent<ItemPhysics>();
    EXPECT_TRUE(bookPhysics->CheckCollisions());
    EXPECT_GT(bookPhysics->Rb()->velocity().z, 20.0f);

    ASSERT_TRUE(sandbox.StepUntil([&] { return cupPhysics->CheckCollisions(); }, 120));
    sandbox.Step(2);
    EXPECT_GT(cupPhysics->Rb()->velocity().z, 1.0f);
}

}  // namespace
