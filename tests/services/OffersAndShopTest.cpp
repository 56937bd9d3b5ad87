/*
 * Checks when a menu offer opens, what the fish offer pays, and how the shop sells, selects and
 * animates its items. Offers are built by hand and opened through OffersHandler or directly with
 * Activate. The fish offer runs on AdsRig, so that its claim button goes through a simulated
 * rewarded video. The shop tests fire the buttons' click events and compare the stored balance and
 * unlocks with what the panel shows. Panels are wired while inactive and activated last, so their
 * start-up code finds its references.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/sdk/AdMediation.h"
#include "engine/ui/Text.h"
#include "services/economy/PlayerPrefManager.h"
#include "services/shop/OfferButtons.h"
#include "services/shop/OfferPanel.h"
#include "services/shop/OffersHandler.h"
#include "services/shop/ShopPanel.h"
#include "tests/services/AdsRig.h"
#include "tests/services/UiRig.h"

namespace services_test {
// An offer that is never available.
class SoldOutOffer : public OfferPanel {
public:
    bool IsOfferAvailable() const override { return false; }
};
}  // namespace services_test

HC_REGISTER_TYPE(services_test::SoldOutOffer, OfferPanel)

namespace {

using namespace services_test;
using engine::sdk::AdFormat;

TEST(OffersHandlerTest, VisitCountAndThreshold) {
    struct Case {
        int showAfter;
        std::vector<bool> shown;  // per visit
        int finalCount;
    };
    // The visit is counted first and then compared with the threshold. For 1 the count goes 1, 2
    // and stays there: 1 > 1 is false, 2 > 1 is true. For 0 the first visit already passes with 1
    // > 0; for 2 it takes the third visit.
    const Case cases[] = {
        {1, {false, true, true, true}, 2}, {0, {true, true}, 1}, {2, {false, false, true}, 3}};
    for (const Case& c : cases) {
        // A new sandbox for each case makes the visit count start from nothing again.
        engine::test::Sandbox sandbox;
        auto* handler = sandbox.CreateWith<OffersHandler>("Offers");
        handler->showAfterMenuSessions = c.showAfter;
        for (size_t visit = 0; visit < c.shown.size(); ++visit)
            EXPECT_EQ(handler->CanShowOffer(), c.shown[visit])
                << "after " << c.showAfter << ", visit " << visit + 1;
        EXPECT_EQ(OffersHandler::MenuOpenedCount(), c.finalCount);
    }
}

// Builds Offers > {offer panels with their content objects}.
template <class Offer>
Offer* AddOffer(engine::test::Sandbox& sandbox, engine::Transform* parent, const std::string& name) {
    // A null parent puts the offer at the top level. The object stays inactive until panelObject
    // is set, so the offer never becomes active without its content.
    auto* object = sandbox.Create(name, parent);
    object->SetActive(false);
    auto* offer = object->AddComponent<Offer>();
    // The content is a separate child, so closing an offer hides the child while the offer object
    // stays active and can be opened again.
    auto* content = sandbox.Create(name + "Content", object->transform());
    content->SetActive(false);
    offer->panelObject = content;
    object->SetActive(true);
    return offer;
}

TEST(OffersHandlerTest, OpensOneAvailableOfferAtRandom) {
    engine::test::Sandbox sandbox;
    auto* root = sandbox.Create("Offers");
    auto* soldOut = AddOffer<SoldOutOffer>(sandbox, root->transform(), "SoldOut");
    auto* fish = AddOffer<OfferFishesOnAd>(sandbox, root->transform(), "Fish");
    auto* handler = root->AddComponent<OffersHandler>();
    // The choice is random, so one round proves little; five rounds give an unavailable offer
    // several chances to be picked wrongly.
    for (int i = 0; i < 5; ++i) {
        handler->ShowOffer();
        EXPECT_FALSE(soldOut->panelObject->activeSelf());
        EXPECT_TRUE(fish->panelObject->activeSelf());
        // Closes the offer again, so that the next round's check sees a fresh opening.
        fish->Activate(false);
    }
    // An offer on an inactive object does not count as available, which leaves the handler with no
    // candidate.
    fish->gameObject()->SetActive(false);
    handler->ShowOffer();
    EXPECT_FALSE(soldOut->panelObject->activeSelf()) << "none available opens nothing";
}

class FishOfferTest : public ::testing::Test {
protected:
    // The order matters: the mediation has to be initialised before rewarded videos are requested,
    // the request then gets 4 s to load, and only then is the offer opened, which arms the claim
    // button.
    void SetUp() override {
        offer = AddOffer<OfferFishesOnAd>(rig.sandbox, nullptr, "FishOffer");
        claim = MakeButton<OfferFishesOnAdClaimButton>(rig.sandbox, "Claim", offer->panelObject->transform());
        noThanks =
            MakeButton<OfferPanelNoThanksButton>(rig.sandbox, "NoThanks", offer->panelObject->transform());
        // A small balance other than 0 shows that the reward is added to it: 10 + 200 = 210.
        PlayerPrefManager::SetCurrencyFish(10);
        rig.Until([&] { return rig.mediation().IsInitialized(); });
        rig.ads->InitializeRewardedAds();
        rig.Seconds(4);
        offer->Activate(true);
    }
    AdsRig rig;
    OfferFishesOnAd* offer = nullptr;
    OfferFishesOnAdClaimButton* claim = nullptr;
    OfferPanelNoThanksButton* noThanks = nullptr;
};

TEST_F(FishOfferTest, AWatchedVideoPaysTwoHundredAndCloses) {
    EXPECT_TRUE(claim->button->interactable()) << "armed when shown";
    Press(claim);
    EXPECT_FALSE(claim->button->interactable()) << "one press per showing";
    // Time for the video to play out, pay its reward and let the offer close itself.
    rig.Seconds(20);
    EXPECT_EQ(PlayerPrefManager::CurrencyFish(), 210);
    EXPECT_FALSE(offer->panelObject->activeSelf());
    offer->Activate(true);
    EXPECT_TRUE(claim->button->interactable()) << "armed again at the next showing";
}

TEST_F(FishOfferTest, ADisplayFailureToastsAndAnEarlyCloseLeavesItOpen) {
    // The video is loaded but will fail on display, so the press leads to a toast, no payment and
    // a panel that stays open.
    rig.mediation().Controls(AdFormat::Rewarded).failDisplay = true;
    Press(claim);
    rig.Seconds(1);
    ASSERT_FALSE(engine::Platform::Toasts().empty());
    EXPECT_EQ(engine::Platform::Toasts().back().text, "Ad not available!");
    EXPECT_TRUE(offer->panelObject->activeSelf());

    rig.mediation().Controls(AdFormat::Rewarded).failDisplay = false;
    rig.mediation().Controls(AdFormat::Rewarded).closeEarly = true;
    // Allows a replacement for the failed video to load before the next press.
    rig.Seconds(4);
    // The claim button takes one press per showing, so the offer is closed and opened to arm it
    // again.
    offer->Activate(false);
    offer->Activate(true);
    Press(claim);
    rig.Seconds(5);
    // A video closed early earns nothing: the balance is still the 10 from SetUp.
    EXPECT_EQ(PlayerPrefManager::CurrencyFish(), 10);
    EXPECT_TRUE(offer->panelObject->activeSelf());
}

TEST_F(FishOfferTest, NoThanksClosesEveryOpenOffer) {
    // The button sits inside the first offer, yet the press has to close this unrelated one as
    // well.
    auto* other = AddOffer<OfferFishesOnAd>(rig.sandbox, nullptr, "Other");
    other->Activate(true);
    Press(noThanks);
    EXPECT_FALSE(offer->panelObject->activeSelf());
    EXPECT_FALSE(other->panelObject->activeSelf());
}

// Builds a shop with three records priced 0, 100 and 300 and four cells, without advertising
// services.
class ShopPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int price : {0, 100, 300}) data.ShopItemData.push_back({nullptr, price});
        auto* root = sandbox.Create("Shop");
        // Kept inactive until the data and every cell are wired, because the panel fills its cells
        // once it becomes active.
        root->SetActive(false);
        shop = root->AddComponent<ShopPanel>();
        auto* content = sandbox.Create("Content", root->transform());
        shop->panelObject = content;
        shop->ShopItemDataSO = &data;
        shop->EquipButton = sandbox.CreateWith<engine::Button>("Equip", content->transform());
        shop->RewardedVideoButton = sandbox.CreateWith<engine::Button>("Video", content->transform());
        for (int i = 0; i < 4; ++i) {  // one cell more than records
            auto* cellObject = sandbox.Create("Cell" + std::to_string(i), content->transform());
            auto* cell = cellObject->AddComponent<ShopItemButton>();
            cell->VisualClickButton = sandbox.CreateWith<engine::Button>("Select", cellObject->transform());
            cell->PurchaseButton = sandbox.CreateWith<engine::Button>("Buy", cellObject->transform());
            cell->BorderSelection = sandbox.Create("Border", cellObject->transform());
            cell->ItemPriceText = sandbox.CreateWith<engine::Text>("Price", cellObject->transform());
            shop->ShopItemButton.emplace_back(cell);
            cells.push_back(cell);
        }
        // Enough for the item at 100 but not for the one at 300, so both outcomes can be tested
        // from one balance.
        PlayerPrefManager::SetCurrencyFish(150);
        root->SetActive(true);
    }
    // The buy button is visible just while an item is locked, so the tests use it as the sign of a
    // lock.
    bool BuyShown(int i) { return cells[static_cast<size_t>(i)]->PurchaseButton->gameObject()->activeSelf(); }
    bool EquipShown() { return shop->EquipButton->gameObject()->activeSelf(); }

    // Declared before the sandbox and so destroyed after it, since the shop keeps this object's
    // address.
    ShopItemDataSO data;
    engine::test::Sandbox sandbox;
    ShopPanel* shop = nullptr;
    std::vector<ShopItemButton*> cells;
};

TEST_F(ShopPanelTest, CellsFollowTheRecordsAndTheStore) {
    EXPECT_FALSE(BuyShown(0)) << "item 0 is always unlocked";
    EXPECT_TRUE(BuyShown(1));
    EXPECT_TRUE(BuyShown(2));
    EXPECT_EQ(cells[1]->ItemPriceText->text(), "100");
    // Cell 3 has no record at index 3, so the shop must not attach a click handler that would use
    // that index.
    EXPECT_EQ(cells[3]->VisualClickButton->onClick.listenerCount(), 0u)
        << "a cell without a record is left out";
}

TEST_F(ShopPanelTest, BuyingWithEnoughFishUnlocksForGood) {
    // Buying takes effect within the click: 150 - 100 = 50 is stored, the item is unlocked and it
    // also becomes the selected one, which moves the border and shows the equip button.
    cells[1]->PurchaseButton->onClick.Invoke();
    EXPECT_EQ(PlayerPrefManager::CurrencyFish(), 50);
    EXPECT_TRUE(PlayerPrefManager::IsItemUnlock(1));
    EXPECT_FALSE(BuyShown(1));
    EXPECT_TRUE(EquipShown());
    EXPECT_TRUE(cells[1]->BorderSelection->activeSelf());
    EXPECT_FALSE(cells[0]->BorderSelection->activeSelf());

    // A refused purchase has to leave balance, lock and buy button as they were.
    cells[2]->PurchaseButton->onClick.Invoke();  // 300 with 50
    EXPECT_EQ(PlayerPrefManager::CurrencyFish(), 50);
    EXPECT_FALSE(PlayerPrefManager::IsItemUnlock(2));
    EXPECT_TRUE(BuyShown(2));
}

TEST_F(ShopPanelTest, NinetyNineFishBuyNothing) {
    // One fish below the price of 100. The balance changes after the panel was shown, so the
    // purchase must compare with the current one.
    PlayerPrefManager::SetCurrencyFish(99);
    cells[1]->PurchaseButton->onClick.Invoke();
    EXPECT_EQ(PlayerPrefManager::CurrencyFish(), 99);
    EXPECT_FALSE(PlayerPrefManager::IsItemUnlock(1));
}

TEST_F(ShopPanelTest, SelectingShowsTheEquipButtonOnlyForUnlockedItems) {
    // A locked item can be selected, and its index is stored, but the equip button stays hidden
    // until an unlocked one is chosen.
    cells[2]->VisualClickButton->onClick.Invoke();
    EXPECT_FALSE(EquipShown());
    EXPECT_EQ(shop->CurrentSelectedItemIndex, 2);
    cells[0]->VisualClickButton->onClick.Invoke();
    EXPECT_TRUE(EquipShown());
    EXPECT_TRUE(cells[0]->BorderSelection->activeSelf());
    EXPECT_FALSE(cells[2]->BorderSelection->activeSelf());
}

TEST_F(ShopPanelTest, ReopeningAnimatesAgainWithoutPilingUpActions) {
    auto* open = MakeButton<ShopButton>(sandbox, "Open");
    open->OpenPanel = true;
    // The second round is the real test: if reopening added handlers without removing the old
    // ones, the listener counts would be 2 instead of 1.
    for (int showing = 0; showing < 2; ++showing) {
        shop->gameObject()->SetActive(false);
        shop->gameObject()->SetActive(true);
        Press(open);
        EXPECT_EQ(cells[0]->transform()->localScale(), engine::Vector3::zero()) << "grows in from 0";
        // Long enough for the last cell with a record and the video button to reach full size.
        sandbox.StepSeconds(1.5f);
        EXPECT_EQ(cells[2]->transform()->localScale(), engine::Vector3::one());
        EXPECT_EQ(shop->RewardedVideoButton->transform()->localScale(), engine::Vector3::one());
        // Covers the three cells that have records; the fourth gets no handler.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(cells[static_cast<size_t>(i)]->VisualClickButton->onClick.listenerCount(), 1u);
            EXPECT_EQ(cells[static_cast<size_t>(i)]->PurchaseButton->onClick.listenerCount(), 1u);
        }
    }
    // OpenPanel keeps its default here, and with that a press closes the panel.
    auto* close = MakeButton<ShopButton>(sandbox, "Close");
    Press(close);
    EXPECT_FALSE(shop->panelObject->activeSelf());
}

}  // namespace
