/*
 * Plays pick, throw and drop events into a PlayerInteractionsCamera and checks which layer the
 * item, its child and the cat's leg end up on, and whether the overlay object is active. SetUp
 * gives the three objects three different starting layers, so a restore that mixes them up shows.
 * Each test raises events in a chosen order and calls ExpectLayers at the points that matter.
 */
#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/scene/Project.h"
#include "support/Sandbox.h"
#include "world/player/PlayerInteractionsCamera.h"
#include "world/player/PlayerInteractionsEvent.h"
#include "world/props/ItemPhysics.h"
#include "world/props/Pickable.h"

namespace {

using Kind = PlayerInteractionsEvents;

class PlayerInteractionsCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A negative index stops the set-up here and skips the test body, since the expectations
        // compare layers with this value.
        catLeg = engine::LayerMask::NameToLayer("CatLeg");
        ASSERT_GE(catLeg, 0);
        overlay = sandbox.Create("OverlayCamera");
        // The overlay starts hidden, so finding it active later means the events switched it on.
        overlay->SetActive(false);
        leg = sandbox.Create("Leg");
        leg->SetLayer(9);
        auto* camera = sandbox.CreateWith<PlayerInteractionsCamera>("Cat");
        camera->cameraObject = overlay;
        camera->interactionLeg = leg;

        engine::SceneObject* vase = sandbox.Create("Vase");
        vase->SetLayer(10);
        vase->AddComponent<engine::MeshRenderer>();
        vase->AddComponent<ItemPhysics>();
        pickable = vase->AddComponent<Pickable>();
        handle = sandbox.Create("Handle", vase->transform());
        // The child's layer differs from its parent's 10, so giving both the parent's old layer
        // back would fail the checks.
        handle->SetLayer(4);
        handle->AddComponent<engine::MeshRenderer>();
        sandbox.Step();
    }

    void ExpectLayers(int vaseLayer, int handleLayer, int legLayer, bool overlayShown) {
        EXPECT_EQ(vaseLayer, pickable->gameObject()->layer());
        EXPECT_EQ(handleLayer, handle->layer());
        EXPECT_EQ(legLayer, leg->layer());
        EXPECT_EQ(overlayShown, overlay->activeSelf());
    }

    engine::test::Sandbox sandbox;
    int catLeg = -1;
    engine::SceneObject* overlay = nullptr;
    engine::SceneObject* leg = nullptr;
    engine::SceneObject* handle = nullptr;
    Pickable* pickable = nullptr;
};

TEST_F(PlayerInteractionsCameraTest, TheHeldItemAndTheLegAreDrawnByTheOverlayWhileCarried) {
    PlayerInteractionsEvent::PickStart(pickable);
    // PickStart moves only the leg and shows the overlay; the item keeps 10 and 4 until Pick.
    ExpectLayers(10, 4, catLeg, true);
    PlayerInteractionsEvent::Pick();
    ExpectLayers(catLeg, catLeg, catLeg, true);
    PlayerInteractionsEvent::Throw();
    // The item gets its own layers back at the release, but the leg stays on the overlay until
    // ThrowEnd.
    ExpectLayers(10, 4, catLeg, true);
    PlayerInteractionsEvent::ThrowEnd();
    ExpectLayers(10, 4, 9, false);
}

TEST_F(PlayerInteractionsCameraTest, DropRestoresEverythingAtOnce) {
    PlayerInteractionsEvent::PickStart(pickable);
    PlayerInteractionsEvent::Pick();
    PlayerInteractionsEvent::Drop();
    ExpectLayers(10, 4, 9, false);
}

// Interact then Drop within the 0.2 s before the grab moment: the grab comes for an item lying on the
// floor, and it must stay where the main camera draws it.
TEST_F(PlayerInteractionsCameraTest, AGrabAfterADropLeavesTheDroppedItemAlone) {
    PlayerInteractionsEvent::PickStart(pickable);
    PlayerInteractionsEvent::Drop();
    PlayerInteractionsEvent::Pick();
    ExpectLayers(10, 4, 9, false);

    // A full pick afterwards still works, so the ignored grab leaves nothing behind that blocks
    // the next one.
    PlayerInteractionsEvent::PickStart(pickable);
    PlayerInteractionsEvent::Pick();
    ExpectLayers(catLeg, catLeg, catLeg, true);
}

}  // namespace
