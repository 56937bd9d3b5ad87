/*
 * Checks buy buttons that broadcast their click only once the unlock has been paid for, either
 * with points or by watching ads. A tap on a points button compares the balance with the cost,
 * deducts it and raises a points record; a tap on an ads button asks the subclass's UnlockWithAds
 * and leaves the balance alone. A refused tap raises nothing. The last test covers how cost and ad
 * count are written to their texts.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/ui/Text.h"
#include "framework/flow/KvGameManager.h"
#include "framework/flow/KvPointsEvent.h"
#include "framework/ui/KvCostText.h"
#include "framework/ui/KvUnlockButton.h"
#include "tests/framework/RecordLog.h"
#include "tests/framework/UiRig.h"

namespace {

// A buy button that unlocks after a number of watched ads.
class AdUnlockButton : public KvUnlockButton {
public:
    int adsToWatch = 1;

protected:
    // The count drops before the comparison: starting from 2, the first call gets 1 and refuses,
    // the second gets 0 and unlocks.
    bool UnlockWithAds() override { return --adsToWatch <= 0; }
};

class PointsUnlockButton : public KvUnlockButton {
protected:
    // Refusing here means that an unlock seen in the points tests can only come from the balance.
    bool UnlockWithAds() override { return false; }
};

class KvUnlockButtonTest : public ::testing::Test {
protected:
    engine::test::Sandbox sandbox;
    kvtest::UiRig ui{sandbox};
    kvtest::RecordLog<KvUIButtonEvent> clicks;
};

TEST_F(KvUnlockButtonTest, PointsUnlockNeedsTheWholeCost) {
    struct Case {
        int points;
        int cost;
        bool unlocks;
        int left;
    };
    auto* buy = ui.Button<PointsUnlockButton>("Buy");
    // The rows cover an exact match, one point short, a free item and a negative cost. In the
    // last, INT_MAX minus -10 would overflow an int, and the balance is expected to stay at
    // INT_MAX.
    for (Case c : {Case{100, 100, true, 0}, Case{99, 100, false, 99}, Case{0, 0, true, 0},
                   Case{INT_MAX, -10, true, INT_MAX}}) {
        clicks.records.clear();
        KvGameManager::SetPoints(c.points);
        buy->SetCost(c.cost);
        // Created after SetPoints, and anew for each row, so it counts only the records raised by
        // the tap.
        kvtest::RecordLog<KvPointsEvent> points;
        ASSERT_TRUE(ui.Tap(*buy));
        EXPECT_EQ(clicks.records.size(), c.unlocks ? 1u : 0u) << c.points << "/" << c.cost;
        EXPECT_EQ(KvGameManager::Points(), c.left) << c.points << "/" << c.cost;
        EXPECT_EQ(points.records.size(), c.unlocks ? 1u : 0u);
    }
}

TEST(KvUnlockButtonAds, BroadcastsOnlyOnceTheAdsAreWatchedAndLeavesThePoints) {
    engine::test::Sandbox sandbox;
    engine::Screen::SetResolution(800, 600);
    // The medium is given through the scene data, where 2 reads back as WatchAds, as the assertion
    // below confirms.
    sandbox.LoadSceneJson(R"({"objects": [{"name": "Canvas", "transform": {"type": "RectTransform"},
        "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "uiScaleMode": "ConstantPixelSize"}],
        "children": [{"name": "Buy", "transform": {"type": "RectTransform", "sizeDelta": [100, 50]},
          "components": [{"type": "Image"}, {"type": "Button"}, {"type": "AdUnlockButton", "UnlockMedium": 2}]}]}]})");
    kvtest::RecordLog<KvUIButtonEvent> clicks;
    auto* buy = engine::SceneObject::Find("Canvas/Buy")->GetComponent<AdUnlockButton>();
    ASSERT_EQ(buy->UnlockMedium(), KvUnlockMedium::WatchAds);
    buy->adsToWatch = 2;
    KvGameManager::SetPoints(50);
    buy->SetCost(10);
    ASSERT_TRUE(engine::test::Tap(sandbox, *buy));
    EXPECT_TRUE(clicks.records.empty());
    ASSERT_TRUE(engine::test::Tap(sandbox, *buy));
    ASSERT_EQ(clicks.records.size(), 1u);
    EXPECT_EQ(clicks.records[0].ButtonType.get(), buy);
    // The 50 points would cover the cost of 10, so an unchanged balance shows that the ads path
    // does not charge.
    EXPECT_EQ(KvGameManager::Points(), 50);
}

TEST_F(KvUnlockButtonTest, CostAndAdCountTexts) {
    auto* buy = ui.Button<PointsUnlockButton>("Buy");
    auto* cost =
        ui.Widget("Cost", {0, 100})->AddComponent<engine::Text>()->gameObject()->AddComponent<KvCostText>();
    auto* ads =
        ui.Widget("Ads", {0, -100})->AddComponent<engine::Text>()->gameObject()->AddComponent<KvCostText>();
    ads->prefix = "x";
    buy->costText = cost;
    buy->adCountText = ads;
    // SetCost shortens large numbers, 1500 becoming "1.5K", while the ad count keeps its prefix
    // and reads "x3".
    buy->SetCost(1500);
    buy->SetAdCount(3);
    EXPECT_EQ(cost->gameObject()->GetComponent<engine::Text>()->text(), "1.5K");
    EXPECT_EQ(ads->gameObject()->GetComponent<engine::Text>()->text(), "x3");
    // Passing false turns the shortening off, so 1234 is written in full and 2.5 keeps its
    // fraction.
    cost->SetText(2.5f, false);
    EXPECT_EQ(cost->gameObject()->GetComponent<engine::Text>()->text(), "2.5");
    cost->SetText(1234, false);
    EXPECT_EQ(cost->gameObject()->GetComponent<engine::Text>()->text(), "1234");
}

}  // namespace

// The ads test creates this type by name from JSON, which requires it to be registered.
HC_REGISTER_TYPE(AdUnlockButton, KvUnlockButton)
HC_REGISTER_TYPE(PointsUnlockButton, KvUnlockButton)
