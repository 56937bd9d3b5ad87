/*
 * Drives the currency counters by writing balances through PlayerPrefManager and reading their
 * labels while sandbox time is stepped. A write reaches an enabled counter through a static event
 * list. The fish counter shows the difference at once, waits, and then counts its label to the new
 * balance while the icon punches; the coin label changes at once. Checks are placed inside the
 * wait, inside the count and after its end, so they do not depend on exact intermediate numbers.
 * The last fixture repeats the fish checks on the objects of a loaded scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Text.h"
#include "services/economy/BaseCurrencyUiHandler.h"
#include "services/economy/CurrencyEventManagers.h"
#include "services/economy/FishCurrency.h"
#include "services/economy/PlayerPrefManager.h"
#include "support/Sandbox.h"
#include "support/ShippedPlayScene.h"

namespace {

// Builds a fish counter by hand. The object stays inactive until its texts and icon are assigned,
// because becoming active is what makes the counter read the store and subscribe.
class FishCurrencyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Stored before the counter is activated, so each test starts with a label of 100 and
        // differences are measured from there.
        PlayerPrefManager::SetCurrencyFish(100);
        auto* hud = sandbox.Create("Hud");
        hud->SetActive(false);
        counter = hud->AddComponent<FishCurrency>();
        counter->currencyText = sandbox.CreateWith<engine::Text>("Label", hud->transform());
        counter->addedAmountText = sandbox.CreateWith<engine::Text>("Toast", hud->transform());
        icon = sandbox.Create("Icon", hud->transform())->transform();
        counter->fishIcon = icon;
        hud->SetActive(true);
    }
    std::string Label() { return counter->currencyText->text(); }
    std::string Toast() { return counter->addedAmountText->text(); }
    // Any scale other than exactly 1 counts as punching, so the animation has to end on 1 and not
    // merely near it.
    bool IconPunching() { return icon->localScale() != engine::Vector3::one(); }

    engine::test::Sandbox sandbox;
    FishCurrency* counter = nullptr;
    engine::Transform* icon = nullptr;
};

TEST_F(FishCurrencyTest, EnablingShowsTheBalanceAtOnceWithoutToastOrCount) {
    EXPECT_EQ(Label(), "100");
    EXPECT_EQ(Toast(), "");
    EXPECT_EQ(FishCurrencyEventManager::OnFishCurrencyUpdate.Count(), 1u);
    counter->gameObject()->SetActive(false);
    EXPECT_EQ(FishCurrencyEventManager::OnFishCurrencyUpdate.Count(), 0u)
        << "disabled counters do not listen";
    // Written while no counter listens, so this change can produce no toast and is seen only
    // through the read on enabling.
    PlayerPrefManager::SetCurrencyFish(300);
    counter->gameObject()->SetActive(true);
    EXPECT_EQ(Label(), "300") << "it catches up by reading the store";
    EXPECT_EQ(Toast(), "");
}

TEST_F(FishCurrencyTest, ARewardToastsAtOnceThenCountsAfterTheDelay) {
    PlayerPrefManager::SetCurrencyFish(150);
    EXPECT_EQ(Toast(), "+50");
    // 0.4 s still lies within the delay: the toast is up, but neither label nor icon has moved.
    sandbox.StepSeconds(0.4f);
    EXPECT_EQ(Label(), "100");
    EXPECT_FALSE(IconPunching());
    sandbox.StepSeconds(0.25f);  // 0.65 s: counting, mid-punch
    const int shown = std::stoi(Label());
    EXPECT_GT(shown, 100);
    EXPECT_LT(shown, 150);
    EXPECT_TRUE(IconPunching());
    // 1.1 s after the change the count is over and the label holds the exact target.
    sandbox.StepSeconds(0.45f);
    EXPECT_EQ(Label(), "150");
    EXPECT_FALSE(IconPunching()) << "the icon returns to scale 1";
}

TEST_F(FishCurrencyTest, SpendingCountsDownAndShowsTheMinus) {
    PlayerPrefManager::SetCurrencyFish(500);
    // Lets the first count run out, so the next difference is taken from a settled 500: 200 - 500
    // = -300.
    sandbox.StepSeconds(1.2f);
    PlayerPrefManager::SetCurrencyFish(200);
    EXPECT_EQ(Toast(), "-300");
    sandbox.StepSeconds(0.75f);
    const int shown = std::stoi(Label());
    EXPECT_LT(shown, 500);
    EXPECT_GT(shown, 200);
    sandbox.StepSeconds(0.5f);
    EXPECT_EQ(Label(), "200");
}

TEST_F(FishCurrencyTest, ASecondChangeWhileCountingJumpsToTheFirstTarget) {
    PlayerPrefManager::SetCurrencyFish(150);
    sandbox.StepSeconds(0.7f);
    // The first count, towards 150, is still running at 0.7 s. The new change ends it on its
    // target, so the toast reads 170 - 150 = 20 and not the distance from the number half counted.
    PlayerPrefManager::SetCurrencyFish(170);
    EXPECT_EQ(Label(), "150");
    EXPECT_EQ(Toast(), "+20") << "the difference from the first target";
    sandbox.StepSeconds(1.1f);
    EXPECT_EQ(Label(), "170");
    EXPECT_FALSE(IconPunching());
}

TEST_F(FishCurrencyTest, TheSameBalanceAgainToastsPlusZero) {
    // Writing an unchanged balance still raises the event, and 100 - 100 shows as "+0".
    PlayerPrefManager::SetCurrencyFish(100);
    EXPECT_EQ(Toast(), "+0");
    sandbox.StepSeconds(1.2f);
    EXPECT_EQ(Label(), "100");
}

TEST_F(FishCurrencyTest, ACountLeftRunningWhileHiddenDoesNotOverwriteTheBalanceShownOnReturn) {
    PlayerPrefManager::SetCurrencyFish(150);
    sandbox.StepSeconds(0.7f);  // counting
    counter->gameObject()->SetActive(false);
    PlayerPrefManager::SetCurrencyFish(300);
    counter->gameObject()->SetActive(true);
    EXPECT_EQ(Label(), "300");
    // Long enough for the interrupted count to have reached 150, had it survived the hiding and
    // returned to write over the label.
    sandbox.StepSeconds(1.0f);
    EXPECT_EQ(Label(), "300") << "the old count is dropped";
    EXPECT_FALSE(IconPunching());
    PlayerPrefManager::SetCurrencyFish(310);
    EXPECT_EQ(Toast(), "+10") << "later changes count from the balance shown";
}

TEST(CoinCurrencyTest, FollowsTheCoinListOnly) {
    engine::test::Sandbox sandbox;
    PlayerPrefManager::SetCurrencyCoin(5);
    auto* hud = sandbox.Create("Hud");
    hud->SetActive(false);
    auto* coins = hud->AddComponent<CoinCurrency>();
    coins->currencyText = sandbox.CreateWith<engine::Text>("Label", hud->transform());
    hud->SetActive(true);
    EXPECT_EQ(coins->currencyText->text(), "5");
    // No time is stepped between the write and the check, so the coin label has to follow within
    // the call itself.
    PlayerPrefManager::SetCurrencyCoin(9);
    EXPECT_EQ(coins->currencyText->text(), "9");
    // A fish write must leave the coin label alone, since the two currencies use separate event
    // lists.
    PlayerPrefManager::SetCurrencyFish(70);
    EXPECT_EQ(coins->currencyText->text(), "9");
    hud->SetActive(false);
    EXPECT_EQ(CoinCurrencyEventManager::OnCoinCurrencyUpdate.Count(), 0u);
}

// The fish counter as shipped in the house.
class ShippedFishCounterTest : public engine::test::ShippedPlayScene {
protected:
    // The lookup results are used unchecked, so the path must name an object with a Text in the
    // loaded scene.
    static std::string Text(const std::string& path) {
        return Find(path)->GetComponent<engine::Text>()->text();
    }
};

TEST_F(ShippedFishCounterTest, EarningFishToastsAndCountsOnTheHouseCounter) {
    EXPECT_EQ(Text("Menus/FishCounter/Amount"), "0");
    EXPECT_FALSE(Find("Menus/FishCounter/Toast")->activeSelf()) << "no toast on entry";
    // The scale at rest is kept as the reference that the punching icon is compared with.
    const engine::Vector3 iconScale = Find("Menus/FishCounter/Icon")->transform()->localScale();

    PlayerPrefManager::SetCurrencyFish(PlayerPrefManager::CurrencyFish() + 50);
    sandbox.Step();
    EXPECT_TRUE(Find("Menus/FishCounter/Toast")->activeSelf()) << "the toast plays";
    EXPECT_EQ(Text("Menus/FishCounter/Toast"), "+50");
    EXPECT_EQ(Text("Menus/FishCounter/Amount"), "0") << "the count waits";

    // Past the wait but before the end of the count, so the amount must lie strictly between 0 and
    // 50.
    sandbox.StepSeconds(0.7f);
    const int counting = std::stoi(Text("Menus/FishCounter/Amount"));
    EXPECT_GT(counting, 0);
    EXPECT_LT(counting, 50);
    EXPECT_NE(Find("Menus/FishCounter/Icon")->transform()->localScale(), iconScale) << "the fish punches";

    sandbox.StepSeconds(1.0f);
    EXPECT_EQ(Text("Menus/FishCounter/Amount"), "50");
    EXPECT_EQ(Find("Menus/FishCounter/Icon")->transform()->localScale(), engine::Vector3::one());
    EXPECT_FALSE(Find("Menus/FishCounter/Toast")->activeSelf()) << "the toast is gone";
}

TEST_F(ShippedFishCounterTest, TheHouseCounterShowsTheStoredBalanceOnEntry) {
    PlayerPrefManager::SetCurrencyFish(320);
    // Loading the scene again gives a new counter that finds 320 in the store on entry. It has
    // seen no change, so its toast must stay hidden.
    sandbox.engine().scenes().LoadNow("Level 1");
    sandbox.Step(2);
    EXPECT_EQ(Text("Menus/FishCounter/Amount"), "320");
    EXPECT_FALSE(Find("Menus/FishCounter/Toast")->activeSelf());
}

}  // namespace
