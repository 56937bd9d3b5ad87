/*
 * Checks that the static senders of the player events put their arguments into the matching record
 * fields. A probe is created first, the events are raised, and the captured records are compared
 * in the order they were sent, so a probe has to exist before the calls it should see.
 */
#include <gtest/gtest.h>

#include "support/Sandbox.h"
#include "tests/world/player/RecordProbe.h"
#include "world/player/PCAttackableRaycasterEvent.h"
#include "world/player/PCInteractableRaycasterEvent.h"
#include "world/player/PlayerSleepEvent.h"
#include "world/props/Interactable.h"

namespace {

class Chair : public Interactable {};

TEST(PlayerActionRecordsTest, TheHoverRecordCarriesThePropOrNone) {
    engine::test::Sandbox sandbox;
    auto* chair = sandbox.CreateWith<Chair>("Chair");
    RecordProbe<PCInteractableRaycasterEvent> hover;
    PCInteractableRaycasterEvent::SetInteractable(chair);
    // Null is a valid payload meaning that no prop is hovered. It still sends a record, so the
    // count below is 2.
    PCInteractableRaycasterEvent::SetInteractable(nullptr);
    ASSERT_EQ(2u, hover.records.size());
    EXPECT_EQ(chair, hover.records[0].Interactable.get());
    EXPECT_FALSE(hover.records[1].Interactable);
    EXPECT_EQ(2, hover.Count(PCInteractableRaycasterEvents::SetInteractable));
}

TEST(PlayerActionRecordsTest, TheSlapSwitchAndTheKnockOutCarryTheirPayloads) {
    RecordProbe<PCAttackableRaycasterEvent> slap;
    PCAttackableRaycasterEvent::SetActive(false);
    PCAttackableRaycasterEvent::SetActive(true);
    ASSERT_EQ(2u, slap.records.size());
    EXPECT_FALSE(slap.records[0].Enable);
    EXPECT_TRUE(slap.records[1].Enable);

    RecordProbe<PlayerSleepEvent> sleep;
    PlayerSleepEvent::Sleep(true, true, "Level 1", false);
    // Flips every flag of the first call and changes the scene, so a field stuck at one value
    // would fail in one of the two records.
    PlayerSleepEvent::Sleep(false, false, "DressUp", true);
    ASSERT_EQ(2u, sleep.records.size());
    EXPECT_TRUE(sleep.records[0].PlayGetHitEffect);
    EXPECT_TRUE(sleep.records[0].ShowReviveButton);
    EXPECT_EQ("Level 1", sleep.records[0].SceneToLoad);
    EXPECT_FALSE(sleep.records[0].FromLoading);
    EXPECT_FALSE(sleep.records[1].PlayGetHitEffect);
    EXPECT_FALSE(sleep.records[1].ShowReviveButton);
    EXPECT_EQ("DressUp", sleep.records[1].SceneToLoad);
    EXPECT_TRUE(sleep.records[1].FromLoading);
}

}  // namespace
