// The shipped play scene, loaded from assets/: what a player does to the granny with the props that
// stand in the house, through the cat's own buttons and animations.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/input/InputModule.h"
#include "engine/math/Mathf.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneManagerImpl.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "support/CatControl.h"
#include "support/Sandbox.h"
#include "tests/world/player/RecordProbe.h"
#include "world/granny/AiAgent.h"
#include "world/granny/GrannyRunAlertUI.h"
#include "world/player/PCInteractableRaycaster.h"
#include "world/player/PCInteractableRaycasterEvent.h"
#include "world/player/PlayerCameraLookEvent.h"
#include "world/player/PlayerInteractionsEvent.h"
#include "world/props/Breakable.h"
#include "world/props/IInteractable.h"

using engine::SceneObject;
using engine::Vector3;

namespace {

class ShippedLevel : public ::testing::Test {
protected:
    void SetUp() override {
        sandbox.engine().scenes().LoadNow("Level 1");
        sandbox.Step(3);
        cat = SceneObject::Find("Cat");
        view = SceneObject::Find("Cat/Camera")->transform();
        granny = SceneObject::Find("Granny")->GetComponent<AiAgent>();
        ASSERT_NE(granny, nullptr);
        ASSERT_NE(granny->AiStateMachine, nullptr) << "the granny came up";
    }

    // Lets it land before anything aims from its eyes.
    void PutCat(Vector3 at) { engine::test::PutCat(sandbox, *cat, at, 30); }

    // Turns the cat's view onto a point and waits for the smoothed look to settle there.
    void LookAt(Vector3 target) { engine::test::LookAt(sandbox, *view, target); }
    void Tap(const std::string& button) { engine::test::TapButton(sandbox, button); }

    bool KnockedDown() const { return granny->CurrentState == AiStateEnum::Falldown; }

    // Stands her on an open patch of the kitchen and keeps her there: the hits, not her patrol, are
    // under test.
    void HoldGranny() {
        granny->NavigationAgent->Warp(kGrannySpot);
        granny->SetAgentToStop();
        sandbox.Step();
    }
    static constexpr Vector3 kGrannySpot{8.0f, 0.0f, -4.0f};

    Vector3 GrannyChest() const {
        return SceneObject::Find("Granny/Hips")->transform()->position() + Vector3{0.0f, 0.3f, 0.0f};
    }

    engine::test::Sandbox sandbox;
    SceneObject* cat = nullptr;
    engine::Transform* view = nullptr;
    AiAgent* granny = nullptr;
};

struct ThrowCase {
    const char* prop;
    bool knocksHerDown;
    bool breaks;
};

class ShippedThrow : public ShippedLevel, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(ShippedThrow, ThrownAtHerAtThrowSpeedItDoesWhatThePropPromises) {
    const ThrowCase& c = GetParam();
    SceneObject* prop = SceneObject::Find(std::string("Props/") + c.prop);
    ASSERT_NE(prop, nullptr);

    // Pick it up from the coffee table through the hover ray and the Interact button.
    PutCat(prop->transform()->position() + Vector3{0, 0.1f, 1.6f});
    LookAt(prop->transform()->position());
    RecordProbe<PlayerInteractionsEvent> actions;
    Tap("Interact");
    ASSERT_TRUE(sandbox.StepUntil([&] { return actions.Count(PlayerInteractionsEvents::PickEnd) > 0; }, 120));

    // Two metres in front of her, facing her chest, throw.
    HoldGranny();
    PutCat(kGrannySpot + Vector3{0.0f, 0.5f, 2.0f});
    LookAt(GrannyChest());
    ASSERT_FALSE(KnockedDown());
    Tap("Throw");
    sandbox.StepSeconds(1.0f);

    EXPECT_EQ(actions.Count(PlayerInteractionsEvents::Throw), 1);
    EXPECT_EQ(c.knocksHerDown, KnockedDown()) << c.prop << " at the granny";
    auto* breakable = prop->GetComponent<Breakable>();
    EXPECT_EQ(c.breaks, breakable != nullptr && !prop->activeSelf()) << c.prop << " shattered";
}

INSTANTIATE_TEST_SUITE_P(Props, ShippedThrow,
                         ::testing::Values(ThrowCase{"Book", true, false}, ThrowCase{"Plate", true, true}),
                         [](const auto& info) { return std::string(info.param.prop); });

TEST_F(ShippedLevel, APlateThrownAtAWallBreaks) {
    SceneObject* plate = SceneObject::Find("Props/Plate");
    PutCat(plate->transform()->position() + Vector3{0, 0.1f, 1.6f});
    LookAt(plate->transform()->position());
    RecordProbe<PlayerInteractionsEvent> actions;
    Tap("Interact");
    ASSERT_TRUE(sandbox.StepUntil([&] { return actions.Count(PlayerInteractionsEvents::PickEnd) > 0; }, 120));

    // The living room's south wall is 2.5 m away.
    PutCat({-8.0f, 0.6f, -5.0f});
    LookAt({-8.0f, 1.0f, -7.5f});
    Tap("Throw");
    sandbox.StepSeconds(1.0f);
    EXPECT_FALSE(plate->activeSelf());
}

TEST_F(ShippedLevel, TheSlapKnocksHerDown) {
    HoldGranny();
    PutCat(kGrannySpot + Vector3{0.0f, 0.5f, 1.0f});
    // Level with her hips, as a cat on the floor sees her.
    LookAt({kGrannySpot.x, view->position().y, kGrannySpot.z});
    ASSERT_FALSE(KnockedDown());
    Tap("Attack");
    sandbox.StepSeconds(0.5f);
    EXPECT_TRUE(KnockedDown());
}

// Knocked down, she gets up once the cat is far and looking away, raises the run alert with its
// sound, and chases: one chase, straight into one swing, with no flicking between chase and attack.
TEST_F(ShippedLevel, GettingUpSheRaisesTheAlertAndOneChaseEndsInHerSwing) {
    HoldGranny();
    PutCat(kGrannySpot + Vector3{0.0f, 0.5f, 1.0f});
    LookAt({kGrannySpot.x, view->position().y, kGrannySpot.z});
    Tap("Attack");
    ASSERT_TRUE(sandbox.StepUntil([&] { return KnockedDown(); }, 60));

    // Across the kitchen, facing the wall: out of her wake-up distance and not watching her.
    PutCat({1.5f, 0.6f, -4.5f});
    LookAt({0.0f, 0.9f, -4.5f});
    auto* alertUi = SceneObject::Find("GrannyAlertCanvas/RunAlert")->GetComponent<GrannyRunAlertUI>();
    ASSERT_NE(alertUi, nullptr);
    SceneObject* alert = alertUi->runObject.get();
    ASSERT_NE(alert, nullptr);
    EXPECT_FALSE(alert->activeSelf());
    RecordProbe<KvSoundManagerEvent> sounds;

    int chases = 0;
    bool alertShownInChase = false;
    AiStateEnum last = granny->CurrentState;
    ASSERT_TRUE(sandbox.StepUntil(
        [&] {
            if (granny->CurrentState == AiStateEnum::Chase && last != AiStateEnum::Chase) {
                ++chases;
                alertShownInChase = alert->activeSelf();
            }
            last = granny->CurrentState;
            return granny->IsPlayerDie;
        },
        60 * 20))
        << "she caught the cat";
    EXPECT_EQ(chases, 1);
    EXPECT_TRUE(alertShownInChase);
    bool warned = false;
    for (const KvSoundManagerEvent& e : sounds.records)
        warned |=
            e.Event == KvSoundManagerEvents::PlayOneShot && e.Clip && e.Clip->name() == "granny_run_alert";
    EXPECT_TRUE(warned) << "the alert's warning sound";
}

// Her route holds sit waypoints: on patrol she sits down, stands up and walks on.
TEST_F(ShippedLevel, OnPatrolSheSitsDownAndGetsUpAgain) {
    PutCat({-8.0f, 0.6f, 6.5f});  // in a bedroom corner, out of her way
    bool sat = false;
    ASSERT_TRUE(sandbox.StepUntil(
        [&] {
            sat |= granny->CurrentState == AiStateEnum::Sit;
            return sat && granny->CurrentState == AiStateEnum::Walk;
        },
        30 * 240, 1.0f / 30.0f));
}

TEST_F(ShippedLevel, AWallBlocksTheHoverRay) {
    SceneObject* book = SceneObject::Find("Props/Book");
    const Vector3 bookAt = book->transform()->position();
    auto* raycaster = view->gameObject()->GetComponent<PCInteractableRaycaster>();
    ASSERT_NE(raycaster, nullptr);

    // In the living room, in plain view: hovered.
    PutCat({bookAt.x, 0.6f, bookAt.z + 2.0f});
    LookAt(bookAt);
    EXPECT_EQ(raycaster->hovered(), book->GetComponent<IInteractable>());

    // In the bedroom, within reach but behind the wall between the rooms: not hovered.
    PutCat({-7.0f, 0.6f, 0.8f});
    LookAt(bookAt);
    ASSERT_LT(Vector3::Distance(view->position(), bookAt), raycaster->rayDistance);
    EXPECT_EQ(raycaster->hovered(), nullptr);
}

}  // namespace
