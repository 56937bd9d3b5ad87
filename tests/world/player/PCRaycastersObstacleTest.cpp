// The view ray and the slap see what the cat sees: walls stop them, the cat's own body does not.
#include <gtest/gtest.h>

#include <string>

#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "support/Sandbox.h"
#include "world/player/PCAttackableRaycaster.h"
#include "world/player/PCInteractableRaycaster.h"
#include "world/player/PlayerInteractionsEvent.h"
#include "world/props/Attackable.h"
#include "world/props/ItemPhysics.h"
#include "world/props/Pickable.h"

namespace {

// These are layer indices, not masks. A mask is built by shifting, so 1 << kProps is 1024 and
// selects layer 10 alone.
constexpr int kPlayer = 9;
constexpr int kProps = 10;
constexpr int kWalls = 8;

// One view carries both raycasters, so a single prop and wall can be judged by the hover ray and
// by the slap from the same spot.
class RayObstacles : public ::testing::Test {
protected:
    void SetUp() override {
        // The view sits inside the cat's own capsule, as in the play scene.
        engine::SceneObject* cat = sandbox.Create("Cat");
        cat->SetLayer(kPlayer);
        cat->transform()->SetPosition({0, 0.6f, 0});
        cat->AddComponent<engine::RigidBody>()->SetIsKinematic(true);
        auto* capsule = cat->AddComponent<engine::CapsuleCollider>();
        capsule->SetRadius(0.25f);
        capsule->SetHeight(1.0f);
        view = sandbox.Create("View", cat->transform())->transform();
        view->SetLocalPosition({0, 0.35f, 0.1f});
        hover = view->gameObject()->AddComponent<PCInteractableRaycaster>();
        // The mask names the props alone, yet the tests expect a wall on layer 8 to block. The
        // mask therefore picks targets and does not list everything that can stand in the way.
        hover->interactableLayer = 1 << kProps;
        slap = view->gameObject()->AddComponent<PCAttackableRaycaster>();
        slap->attackableLayer = 1 << kProps;
    }

    // A prop that can be hovered and slapped, its near face `distance` ahead of the view.
    ItemPhysics* PlaceProp(float distance) {
        engine::SceneObject* obj = sandbox.Create("Cup");
        obj->SetLayer(kProps);
        // The box is 0.2 deep, so its centre goes half of that further out: a distance of 1.2 puts
        // the centre at 1.3 and the near face at 1.2.
        obj->transform()->SetPosition(view->position() + engine::Vector3{0, 0, distance + 0.1f});
        obj->AddComponent<engine::RigidBody>()->SetUseGravity(false);
        obj->AddComponent<engine::BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
        obj->AddComponent<Attackable>();
        obj->AddComponent<Pickable>();
        return obj->AddComponent<ItemPhysics>();
    }

    // The wall is 0.1 thick and 3 wide and high, so nothing gets around it. At distance 0.5 it
    // fills 0.5 to 0.6 ahead of the view.
    void PlaceWall(float distance, int layer = kWalls) {
        engine::SceneObject* wall = sandbox.Create("Wall");
        wall->SetLayer(layer);
        wall->transform()->SetPosition(view->position() + engine::Vector3{0, 0, distance + 0.05f});
        wall->AddComponent<engine::BoxCollider>()->SetSize({3, 3, 0.1f});
    }

    bool Hovered(ItemPhysics* prop) const {
        return hover->hovered() == prop->gameObject()->GetComponent<IInteractable>();
    }

    engine::test::Sandbox sandbox;
    engine::Transform* view = nullptr;
    PCInteractableRaycaster* hover = nullptr;
    PCAttackableRaycaster* slap = nullptr;
};

// wallLayer matters only when wall is true. reached is the expected answer for the hover and the
// slap alike.
struct WallCase {
    const char* name;
    bool wall;
    int wallLayer;
    bool reached;
};

class WallInFront : public RayObstacles, public ::testing::WithParamInterface<WallCase> {};

TEST_P(WallInFront, DecidesWhetherTheViewAndTheSlapReachTheProp) {
    const WallCase& c = GetParam();
    ItemPhysics* prop = PlaceProp(1.2f);
    if (c.wall) PlaceWall(0.5f, c.wallLayer);
    // The hover ray needs a frame to run. The slap is read straight after Attack with no further
    // step, so it has to act during that call.
    sandbox.Step();
    EXPECT_EQ(c.reached, Hovered(prop)) << "hovered";
    PlayerInteractionsEvent::Attack();
    EXPECT_EQ(c.reached, prop->CheckCollisions()) << "slapped";
}

// The lambda turns each case name into part of the test name, so names must be unique and hold no
// spaces.
INSTANTIATE_TEST_SUITE_P(Walls, WallInFront,
                         ::testing::Values(WallCase{"OpenView", false, kWalls, true},
                                           WallCase{"WallBetween", true, kWalls, false},
                                           // "Ignore Raycast" stops nothing.
                                           WallCase{"WallOnAnIgnoredLayer", true, 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RayObstacles, ThePawHitsWhatItAlreadyTouchesUnlessAWallIsBetween) {
    // Closer than the slap sphere's radius: a sweep alone would pass it by.
    ItemPhysics* open = PlaceProp(0.2f);
    sandbox.Step();
    PlayerInteractionsEvent::Attack();
    EXPECT_TRUE(open->CheckCollisions());

    // The first prop fills 0.2 to 0.4 ahead and would overlap the next one at 0.3 to 0.5, so it
    // has to go before the second half.
    engine::DestroyImmediate(open->gameObject());
    ItemPhysics* behind = PlaceProp(0.3f);
    // The wall fills 0.1 to 0.2, which leaves a gap of 0.1 before the prop.
    PlaceWall(0.1f);
    sandbox.Step();
    PlayerInteractionsEvent::Attack();
    EXPECT_FALSE(behind->CheckCollisions()) << "a thin wall between the paw and the prop";
}

}  // namespace
