/*
 * Presses the dress-up button in the shipped level and follows the result in two steps: first the
 * sleep record it sends, then the scene load that the record leads to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "support/ShippedPlayScene.h"
#include "tests/world/player/RecordProbe.h"
#include "world/player/PlayerSleepEvent.h"

namespace {

// The dress-up button as shipped in the house's HUD.
class ShippedDressUpButtonTest : public engine::test::ShippedPlayScene {};

TEST_F(ShippedDressUpButtonTest, APressSendsTheCatToSleepForDressUpOnce) {
    RecordProbe<PlayerSleepEvent> sleep;
    ASSERT_TRUE(Tap("Menus/DressUp"));
    ASSERT_EQ(sleep.records.size(), 1u);
    EXPECT_FALSE(sleep.records[0].PlayGetHitEffect);
    EXPECT_FALSE(sleep.records[0].ShowReviveButton);
    EXPECT_EQ(sleep.records[0].SceneToLoad, "DressUp");
    EXPECT_TRUE(sleep.records[0].FromLoading) << "through the loading screen";

    EXPECT_FALSE(Find("Menus/DressUp")->GetComponent<engine::Button>()->interactable());
    // The result is ignored on purpose, since the tap may land on a disabled button; what counts
    // is that no second record appears.
    Tap("Menus/DressUp");
    EXPECT_EQ(sleep.records.size(), 1u) << "one press per visit";
}

// The knock-out handler is what turns the record into the load.
TEST_F(ShippedDressUpButtonTest, TheButtonLeadsToTheDressUpScene) {
    // Looked up by name in the type registry, so the test compiles without the handler and is
    // skipped when it is not registered.
    if (!engine::TypeRegistry::Get().Find("PlayerSleep"))
        GTEST_SKIP() << "no knock-out handler in this build";
    ASSERT_TRUE(Tap("Menus/DressUp"));
    std::vector<std::string> passed;
    ASSERT_TRUE(ReachScene("DressUp", &passed));
    // Level 1 is listed because ReachScene notes the active scene before stepping its first frame.
    EXPECT_EQ(passed, (std::vector<std::string>{"Level 1", "Loading", "DressUp"}));
}

}  // namespace
