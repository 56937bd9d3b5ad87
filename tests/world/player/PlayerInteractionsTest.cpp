/*
 * Drives a cat rig with button taps and animation moments, then checks the recorded events, the
 * book's transform and physics, and the animator parameters. The carrying tests share one path:
 * the book is hovered and taken, the clip is played to the moment where the action happens and on
 * to its end, and Drop or Throw lets the book go. The probe lives as long as the fixture, so its
 * counts add up over a whole test. The remaining tests cover attacks, logging, movement values and
 * the picked pose.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "tests/world/player/CatRig.h"
#include "tests/world/player/RecordProbe.h"
#include "world/player/PCInteractableRaycasterEvent.h"
#include "world/player/PlayerInteractionsEvent.h"

namespace {

using Kind = PlayerInteractionsEvents;

class PlayerInteractionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        book = cat.MakeBook();
        sandbox.Step();
    }

    // Hover the book, press Interact and play the pick clip through its grab moment and end.
    void PickBook() {
        // The hover has to come before the tap, because Interact acts on the current interactable.
        // Both clip points are then passed, so on return the book hangs in the paw and attacking
        // is allowed again.
        PCInteractableRaycasterEvent::SetInteractable(book);
        cat.Tap("Interact");
        cat.ToActionMoment();
        cat.ToActionEnd();
    }

    static void ExpectVec(engine::Vector3 e, engine::Vector3 a, float tol = 1e-4f) {
        EXPECT_NEAR(e.x, a.x, tol);
        EXPECT_NEAR(e.y, a.y, tol);
        EXPECT_NEAR(e.z, a.z, tol);
    }
    static void ExpectSameRotation(engine::Quaternion e, engine::Quaternion a) {
        // A quaternion and its negative describe the same rotation but give dots of opposite sign,
        // so the absolute value is compared with 1. Rotations 90 degrees apart would give about
        // 0.707.
        EXPECT_NEAR(1.0f, std::abs(engine::Quaternion::Dot(e, a)), 1e-5f);
    }

    engine::test::Sandbox sandbox;
    // Built from the sandbox, so it must be declared after it: members are constructed in this
    // order and destroyed in reverse.
    CatRig cat{sandbox};
    Pickable* book = nullptr;
    RecordProbe<PlayerInteractionsEvent> records;
};

TEST_F(PlayerInteractionsTest, InteractTakesTheBookAtOnceButItReachesThePawOnlyAtTheGrab) {
    PCInteractableRaycasterEvent::SetInteractable(book);
    cat.Tap("Interact");
    // One tap raises both records, PickStart first. The first names the book as the pickable, the
    // second as the interactable.
    ASSERT_EQ(2u, records.records.size());
    EXPECT_EQ(Kind::PickStart, records.records[0].Event);
    EXPECT_EQ(book, records.records[0].Pickable.get());
    EXPECT_EQ(Kind::Interact, records.records[1].Event);
    EXPECT_EQ(book, records.records[1].Interactable.get());

    auto* physics = book->GetComponent<ItemPhysics>();
    // Between the tap and the grab the book is already the held item, kinematic and without a
    // collider, yet it has no parent: it waits where it was until the paw reaches it.
    EXPECT_TRUE(physics->Rb()->isKinematic());
    EXPECT_FALSE(book->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_EQ(book, cat.interactions->heldItem());
    EXPECT_FALSE(cat.interactions->canAttack());
    EXPECT_TRUE(cat.animator->GetBool("IsPicked"));
    EXPECT_EQ(nullptr, book->transform()->parent());

    cat.ToActionMoment();
    EXPECT_EQ(1, records.Count(Kind::Pick));
    EXPECT_EQ(cat.pickPoint, book->transform()->parent());
    // The pose is local to the pick point, so the book follows it from here on.
    ExpectVec({0.1f, 0.2f, 0.3f}, book->transform()->localPosition());
    ExpectSameRotation(engine::Quaternion::Euler(0, 90, 0), book->transform()->localRotation());
    ExpectVec({0.5f, 0.5f, 0.5f}, book->transform()->localScale());
    // The grab does not free the paw for an attack; that comes with PickEnd.
    EXPECT_FALSE(cat.interactions->canAttack());

    cat.ToActionEnd();
    EXPECT_EQ(1, records.Count(Kind::PickEnd));
    EXPECT_TRUE(cat.interactions->canAttack());
}

TEST_F(PlayerInteractionsTest, DropPutsTheBookDownAtRestScaleKeepingThePawsRotation) {
    PickBook();
    cat.view->SetLocalRotation(engine::Quaternion::Euler(0, 30, 0));
    // Read as a world rotation before the tap, because the drop takes the parent away and a local
    // rotation would then mean something else.
    const engine::Quaternion inPaw = book->transform()->rotation();
    cat.Tap("Drop");
    EXPECT_EQ(1, records.Count(Kind::Drop));
    EXPECT_EQ(nullptr, book->transform()->parent());
    ExpectVec(cat.dropPoint->position(), book->transform()->position());
    // The local scale was 0.5 in the paw; the drop brings back 2 on each axis.
    ExpectVec({2, 2, 2}, book->transform()->localScale());
    ExpectSameRotation(inPaw, book->transform()->rotation());
    EXPECT_TRUE(book->GetComponent<ItemPhysics>()->CheckCollisions());
    EXPECT_EQ(nullptr, cat.interactions->heldItem());
    EXPECT_TRUE(cat.animator->GetBool("Drop"));
    EXPECT_FALSE(cat.animator->GetBool("IsPicked"));

    // Nothing held: Drop does nothing.
    cat.Tap("Drop");
    EXPECT_EQ(1, records.Count(Kind::Drop));
}

TEST_F(PlayerInteractionsTest, PickingAgainClearsAStaleDropBeforeThePick) {
    PickBook();
    cat.Tap("Drop");
    ASSERT_TRUE(cat.animator->GetBool("Drop"));
    book->GetComponent<ItemPhysics>()->SetPhysics(false);
    book->transform()->SetPosition({0, 0.5f, 3});
    PCInteractableRaycasterEvent::SetInteractable(book);
    cat.Tap("Interact");
    // Both are checked right after the tap, before the grab moment: the old flag must be gone by
    // the time layer 0 is in the Pick state.
    EXPECT_FALSE(cat.animator->GetBool("Drop"));
    EXPECT_TRUE(cat.animator->GetCurrentAnimatorStateInfo(0).IsName("Pick"));
}

TEST_F(PlayerInteractionsTest, ThrowReleasesTheBookAtTheThrowPointAlongTheView) {
    PickBook();
    // A yaw of 90 degrees turns forward from +z to +x, which is why the release speed of 25 is
    // expected on x alone below.
    cat.view->SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));
    cat.Tap("Throw");
    EXPECT_EQ(1, records.Count(Kind::ThrowStart));
    // The tap only starts the clip. IsPicked falls at once, but the book stays the held item until
    // the release moment.
    EXPECT_EQ(book, cat.interactions->heldItem());
    EXPECT_FALSE(cat.animator->GetBool("IsPicked"));

    cat.ToActionMoment();
    ASSERT_EQ(1, records.Count(Kind::Throw));
    // The release record carries no argument of its own: it names the item of the last pick.
    EXPECT_EQ(book, records.records.back().Pickable.get());
    EXPECT_EQ(nullptr, book->transform()->parent());
    auto* physics = book->GetComponent<ItemPhysics>();
    EXPECT_TRUE(physics->CheckCollisions());
    ExpectVec({25, 0, 0}, physics->Rb()->velocity(), 1e-2f);
    ExpectVec({2, 2, 2}, book->transform()->localScale());
    EXPECT_EQ(nullptr, cat.interactions->heldItem());
    // Attacking is allowed from the release on, without waiting for ThrowEnd, whereas a pick
    // blocks it until PickEnd.
    EXPECT_TRUE(cat.interactions->canAttack());

    cat.ToActionEnd();
    EXPECT_EQ(1, records.Count(Kind::ThrowEnd));
}

TEST_F(PlayerInteractionsTest, ThrowingAfterADropLeavesTheDroppedBookWhereItLies) {
    PickBook();
    cat.Tap("Drop");
    sandbox.Step();
    // Taken one frame after the drop; the tolerance of 0.05 below leaves room for small physics
    // movement.
    const engine::Vector3 lying = book->transform()->position();
    cat.Tap("Throw");
    cat.ToActionMoment();
    // With nothing held the clip still plays and its Throw record is still raised, so the event
    // alone does not mean that an item was released.
    EXPECT_EQ(1, records.Count(Kind::Throw));
    ExpectVec(lying, book->transform()->position(), 0.05f);
}

TEST_F(PlayerInteractionsTest, OneSlapPerAttackClip) {
    cat.Tap("Attack");
    // This tap falls while the first clip is still running and starts nothing. A new attack begins
    // only after the clip's end has been passed.
    cat.Tap("Attack");
    EXPECT_EQ(1, records.Count(Kind::AttackStart));
    cat.ToActionMoment();
    EXPECT_EQ(1, records.Count(Kind::Attack));
    cat.ToActionEnd();
    EXPECT_EQ(1, records.Count(Kind::AttackEnd));
    cat.Tap("Attack");
    EXPECT_EQ(2, records.Count(Kind::AttackStart));
}

TEST_F(PlayerInteractionsTest, AnimationEventsLogOnlyWhenAsked) {
    struct Case {
        bool debug;
        size_t lines;
    };
    for (const Case c : {Case{false, 0}, Case{true, 1}}) {
        cat.bridge->debugAnimEvents = c.debug;
        // A fresh capture for each pass keeps the lines of one case out of the count of the next.
        engine::Log::Capture log;
        cat.bridge->ThrowEndAnimationEvent();
        EXPECT_EQ(c.lines, log.Count("Throw End Animation Event"));
    }
}

TEST_F(PlayerInteractionsTest, TheAttackIdFollowsTheWeaponsAndFallsBackToTheDefault) {
    // No id has been set yet, so this is the default that the reset below has to bring back.
    EXPECT_EQ(static_cast<int>(PlayerAnimatorAttackIds::Slap), cat.animator->GetInteger("AttackId"));
    PlayerAnimatorAttacksEvent::SetAttackId(PlayerAnimatorAttackIds::Fire);
    EXPECT_EQ(static_cast<int>(PlayerAnimatorAttackIds::Fire), cat.animator->GetInteger("AttackId"));
    PlayerAnimatorAttacksEvent::ResetAttackId();
    EXPECT_EQ(static_cast<int>(PlayerAnimatorAttackIds::Slap), cat.animator->GetInteger("AttackId"));
}

TEST_F(PlayerInteractionsTest, MovementReachesTheAnimator) {
    PlayerMovementEvent::UpdateMovement(0.25f, 0.75f, true);
    EXPECT_FLOAT_EQ(0.25f, cat.animator->GetFloat("Horizontal"));
    EXPECT_FLOAT_EQ(0.75f, cat.animator->GetFloat("Vertical"));
    EXPECT_TRUE(cat.animator->GetBool(PlayerAnimator::IsGrounded));
    EXPECT_FLOAT_EQ(1.0f, cat.animator->GetFloat("WalkSpeedMultiplier"));
    PlayerMovementEvent::JumpStart();
    EXPECT_TRUE(cat.animator->GetBool("Jump"));
}

TEST(PickableTest, SetDataWritesThePickedPoseWithAnglesInOneTurn) {
    engine::test::Sandbox sandbox;
    auto* pickable = sandbox.CreateWith<Pickable>("Cup");
    pickable->SetData({{1, 2, 3}, engine::Quaternion::Euler(-30, -90, 0), {3, 3, 3}});
    EXPECT_FLOAT_EQ(1, pickable->pickedPosition.x);
    // Negative angles are stored wrapped into one turn: -30 + 360 = 330 here and -90 + 360 = 270
    // below.
    EXPECT_NEAR(330.0f, pickable->pickedRotation.x, 1e-3f);
    EXPECT_NEAR(270.0f, pickable->pickedRotation.y, 1e-3f);
    EXPECT_FLOAT_EQ(3, pickable->pickedScale.z);
}

}  // namespace
