// Each kind of rare item built in code: a display object with its mesh, a stand-in real item, and the
// records the cake and the mouse cage raise, raised here by the test.
#include <gtest/gtest.h>

#include <string>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "support/Sandbox.h"
#include "tests/world/player/RecordProbe.h"
#include "world/player/PlayerInteractionsEvent.h"
#include "world/rareitems/CakeRareItemEvent.h"
#include "world/rareitems/MouseCageEvent.h"
#include "world/rareitems/RareItem.h"
#include "world/rareitems/RareItemsManagerEvent.h"

namespace rareitems_test {
// Stands in for the cake and the cage's start button, which another part of the game builds.
class StandInItem : public Interactable {
public:
    StandInItem() = default;
};
}  // namespace rareitems_test

HC_REGISTER_TYPE(rareitems_test::StandInItem, Interactable)

namespace {

using engine::SceneObject;
using rareitems_test::StandInItem;

// Holds the scene around one rare item: the real item the player uses, and the display with its
// mesh and countdown. The helpers below read the objects of the latest Make call.
class RareItemKinds : public ::testing::Test {
protected:
    // Builds a spot with the display under it and the real item apart from both, then wires the
    // fields before the first step, because the item reads them when it starts.
    template <class Kind>
    Kind* Make(const std::string& name, float duration = 10.0f, bool timed = true) {
        SceneObject* spot = sandbox.Create(name + "Spot");
        real = sandbox.CreateWith<StandInItem>(name);
        display = sandbox.Create(name + "Display", spot->transform());
        display->AddComponent<engine::BoxCollider>();
        mesh = sandbox.Create("Mesh", display->transform());
        timer = sandbox.Create("Timer", display->transform());
        auto* item = display->AddComponent<Kind>();
        item->item = real;
        item->meshContainer = mesh;
        item->timerTextContainer = timer;
        item->availabilityDuration = duration;
        item->hasDurationTimer = timed;
        sandbox.Step();
        return item;
    }

    bool RealShown() const { return real->gameObject()->activeSelf(); }
    bool MeshShown() const { return mesh->activeSelf(); }
    // Waiting and Rented each test both objects, so a state where the two are shown together, or
    // neither is, counts as neither.
    bool Waiting() const { return !RealShown() && MeshShown(); }
    bool Rented() const { return RealShown() && !MeshShown(); }

    engine::test::Sandbox sandbox;
    StandInItem* real = nullptr;
    SceneObject* display = nullptr;
    SceneObject* mesh = nullptr;
    SceneObject* timer = nullptr;
};

TEST_F(RareItemKinds, TheRealItemGoesHalfASecondAfterTheFirstFrameAndTheDisplayMovesUpALevel) {
    auto* cake = Make<CakeRareItem>("Cake");
    EXPECT_TRUE(RealShown());
    // The display was built under the spot, which has no parent itself, so one level up is the
    // scene's root.
    EXPECT_EQ(display->transform()->parent(), nullptr) << "moved to its parent's parent";
    EXPECT_FALSE(timer->activeSelf());
    // 0.6 s safely passes the half-second delay; the other tests use the same wait to reach the
    // waiting state before renting.
    sandbox.StepSeconds(0.6f);
    EXPECT_TRUE(Waiting());
    EXPECT_FLOAT_EQ(cake->TimerValue(), 0.0f);
}

TEST_F(RareItemKinds, ACakeRentalRunsItsTimeAndEnds) {
    auto* cake = Make<CakeRareItem>("Cake");
    sandbox.StepSeconds(0.6f);
    // The probe is created after the wait, so it counts the records of the rental and none from
    // the start-up.
    RecordProbe<RareItemsManagerEvent> offers;
    cake->UnlockItem();
    EXPECT_TRUE(Rented());
    EXPECT_TRUE(timer->activeSelf()) << "the world countdown";
    EXPECT_EQ(display->transform()->parent()->gameObject()->name(), "CakeSpot") << "back under its spot";
    ASSERT_EQ(offers.Count(RareItemsManagerEvents::ActivateItem), 1);
    EXPECT_EQ(offers.records[0].Item.get(), cake);
    sandbox.StepSeconds(4.0f);
    // Ten seconds of rental less the four just stepped leaves six.
    EXPECT_NEAR(cake->TimerValue(), 6.0f, 0.1f);
    // Brings the total to 10.5 s, just past the end.
    sandbox.StepSeconds(6.5f);
    EXPECT_TRUE(Waiting());
    EXPECT_FALSE(timer->activeSelf());
    EXPECT_FLOAT_EQ(cake->TimerValue(), 0.0f);
    EXPECT_EQ(offers.Count(RareItemsManagerEvents::DeactivateItem), 1);
}

TEST_F(RareItemKinds, ACakeThatComesBackEndsItsRentalAtOnceWithTimeLeft) {
    auto* cake = Make<CakeRareItem>("Cake");
    sandbox.StepSeconds(0.6f);
    cake->UnlockItem();
    sandbox.StepSeconds(2.0f);
    // The reset names the item that came back; one that names something other than the rented real
    // item is ignored.
    CakeRareItemEvent::Reset(display->GetComponent<Interactable>());  // another item's return
    EXPECT_TRUE(Rented());
    CakeRareItemEvent::Reset(real);
    EXPECT_TRUE(Waiting());
    EXPECT_FLOAT_EQ(cake->TimerValue(), 0.0f);
}

// Mended: the cake used to be hidden when its time ran out mid-prank, which left the prank stuck.
TEST_F(RareItemKinds, ACakeWhoseTimeRunsOutMidPrankStaysUntilItComesBack) {
    auto* cake = Make<CakeRareItem>("Cake");
    sandbox.StepSeconds(0.6f);
    cake->UnlockItem();
    sandbox.StepSeconds(3.0f);
    PlayerInteractionsEvent::Interact(real);  // the cat lights the cake
    EXPECT_TRUE(cake->PrankRunning());
    RecordProbe<RareItemsManagerEvent> offers;
    // The rental is now 11 s old and its 10 s are over, but the running prank holds the end back
    // and marks it as pending.
    sandbox.StepSeconds(8.0f);
    EXPECT_TRUE(Rented()) << "not hidden mid-prank";
    EXPECT_TRUE(cake->ResetPending());
    EXPECT_EQ(offers.Count(RareItemsManagerEvents::DeactivateItem), 0);
    // The cake's return closes the prank and carries out the pending end in the same call.
    CakeRareItemEvent::Reset(real);
    EXPECT_TRUE(Waiting());
    EXPECT_FALSE(cake->PrankRunning());
    EXPECT_EQ(offers.Count(RareItemsManagerEvents::DeactivateItem), 1);
}

TEST_F(RareItemKinds, LightingTheCakeBeforeItIsRentedStartsNoPrankOfTheRental) {
    auto* cake = Make<CakeRareItem>("Cake");
    // The real cake is still visible during its first half second, so it can be lit before a
    // rental exists. That must not be remembered, or the rental would wait for a return that does
    // not come.
    PlayerInteractionsEvent::Interact(real);
    sandbox.StepSeconds(0.6f);
    cake->UnlockItem();
    EXPECT_FALSE(cake->PrankRunning());
    sandbox.StepSeconds(10.5f);
    // With no prank noted, the rental ends on time after its ten seconds.
    EXPECT_TRUE(Waiting());
}

TEST_F(RareItemKinds, TheMouseCageIsMadeAvailableAndTakenAwayWhenNoGameRuns) {
    auto* cage = Make<MouseChaseRareItem>("Cage");
    sandbox.StepSeconds(0.6f);
    RecordProbe<MouseCageEvent> cageRecords;
    cage->UnlockItem();
    ASSERT_EQ(cageRecords.Count(MouseCageEvents::Activate), 1);
    EXPECT_TRUE(Rented());
    sandbox.StepSeconds(10.5f);
    EXPECT_TRUE(Waiting());
    EXPECT_EQ(cageRecords.Count(MouseCageEvents::DeActivate), 1);
}

TEST_F(RareItemKinds, AMouseCageRentalThatEndsMidGameEndsWhenTheCageCloses) {
    auto* cage = Make<MouseChaseRareItem>("Cage");
    sandbox.StepSeconds(0.6f);
    cage->UnlockItem();
    sandbox.StepSeconds(5.0f);
    MouseCageEvent::OpenCage();
    RecordProbe<MouseCageEvent> cageRecords;
    // Eleven seconds into a ten-second rental with the cage open: the countdown has gone, but the
    // cage may not be taken away under the player.
    sandbox.StepSeconds(6.0f);
    EXPECT_TRUE(RealShown()) << "the game goes on";
    EXPECT_FALSE(timer->activeSelf()) << "its countdown is gone";
    EXPECT_EQ(cageRecords.Count(MouseCageEvents::DeActivate), 0);
    // Closing the cage is what finishes the overdue rental, so the single DeActivate record
    // appears here.
    MouseCageEvent::CloseCage();
    EXPECT_TRUE(Waiting());
    EXPECT_EQ(cageRecords.Count(MouseCageEvents::DeActivate), 1);
}

TEST_F(RareItemKinds, AMouseCageClosedWithTimeLeftStaysRented) {
    auto* cage = Make<MouseChaseRareItem>("Cage");
    sandbox.StepSeconds(0.6f);
    cage->UnlockItem();
    MouseCageEvent::OpenCage();
    sandbox.StepSeconds(2.0f);
    // Two seconds in, time remains, so a close ends the game but not the rental, and CanReset
    // turns true again for the timer to end it later.
    MouseCageEvent::CloseCage();
    EXPECT_TRUE(Rented());
    EXPECT_TRUE(cage->CanReset());
}

TEST_F(RareItemKinds, AnUntimedMouseCageEndsAtItsFirstClose) {
    // The duration of 10 is still passed in, but with the timer switched off it has no effect: the
    // remaining time reads zero from the start.
    auto* cage = Make<MouseChaseRareItem>("Cage", 10.0f, false);
    sandbox.StepSeconds(0.6f);
    cage->UnlockItem();
    EXPECT_FLOAT_EQ(cage->TimerValue(), 0.0f);
    sandbox.StepSeconds(20.0f);
    EXPECT_TRUE(Rented()) << "never ends by itself";
    MouseCageEvent::OpenCage();
    // Without a timer the close is the signal that ends the rental, unlike the timed cage above,
    // which stays rented after a close.
    MouseCageEvent::CloseCage();
    EXPECT_TRUE(Waiting());
}

TEST_F(RareItemKinds, ARareItemWhoseRealItemIsNotInTheSceneIsSkipped) {
    // Make is not used here because it always creates a real item and links it directly.
    SceneObject* spot = sandbox.Create("Spot");
    display = sandbox.Create("Display", spot->transform());
    auto* cake = display->AddComponent<CakeRareItem>();
    // The path has to be set before the first step, when the lookup runs. No object has this name,
    // so the display hides itself.
    cake->itemPath = "BirthdayCake";
    sandbox.Step();
    EXPECT_FALSE(cake->HasRealItem());
    EXPECT_FALSE(display->activeSelf());
    cake->UnlockItem();  // nothing to rent
    EXPECT_FALSE(cake->IsRented());
}

TEST_F(RareItemKinds, ARealItemNamedByPathIsFoundOnTheFirstFrame) {
    real = sandbox.CreateWith<StandInItem>("BirthdayCake");
    SceneObject* spot = sandbox.Create("Spot");
    display = sandbox.Create("Display", spot->transform());
    auto* cake = display->AddComponent<CakeRareItem>();
    cake->itemPath = "BirthdayCake";
    // The item pointer was left unset, so the match below can only come from the lookup by path
    // during this step.
    sandbox.Step();
    EXPECT_EQ(cake->RealItem(), real);
    EXPECT_TRUE(display->activeSelf());
}

}  // namespace
