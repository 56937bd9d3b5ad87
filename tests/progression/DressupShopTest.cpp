/*
 * Checks the rules of the dress-up shop on a small fixture project with low prices and video
 * targets. Taps go through the real buttons, and the results are read back from the cells and
 * panels, the stored item and pet states, the fish balance and the recorded sounds. Tests that
 * need particular items unlocked write those states before opening the shop, and tests that watch
 * videos prepare one before the first watch tap. Where a button is hidden or could not send the
 * wanted input, a test calls the manager directly. The parameterised suites cover the amounts on
 * either side of a price.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/object/Objects.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/dressup/DressUp.h"
#include "progression/dressup/DressupManager.h"
#include "tests/progression/DressupRig.h"

namespace {

using dressup_test::DressupRig;
using engine::SceneObject;

constexpr int kCollar = 0;
constexpr int kHat = 1;
const std::string kShop = "Canvas/ShopView";
// Must stay below kShop: strings at namespace scope in one file are initialised in the order of
// their definitions, and this one is built from the other.
const std::string kGrid = kShop + "/Items/Grid";

// Pet 0's collars in the fixture: prices 0, 100, 50, 30; video targets 0, 1, 3, 2.
class DressupShopTest : public DressupRig {
protected:
    // First visit (the starter set), then the shop view.
    void OpenShop() {
        Open("DressUp");
        sandbox.StepSeconds(0.5f);
        ASSERT_TRUE(Tap("Canvas/StartView/DressUp"));
    }
    static std::string Cell(int i) { return kGrid + "/Cell" + std::to_string(i); }
    // Reads the object's own switch and ignores its parents, so a true result for a panel does not
    // prove that the whole shop view is visible.
    static bool Active(const std::string& path) { return Find(path)->activeSelf(); }
    static std::string Label(int cell) {
        return Find(Cell(cell) + "/Bar/Label")->GetComponent<engine::Text>()->text();
    }
    // Which of the three state marks a cell shows: "locked", "equipped", "unlocked" or "" (none or many).
    static std::string Mark(int cell) {
        const bool l = Active(Cell(cell) + "/Locked");
        const bool e = Active(Cell(cell) + "/Equipped");
        const bool u = Active(Cell(cell) + "/Unlocked");
        // The flags add up as integers, so exactly one mark gives 1. Locked and equipped together
        // give 2, and the empty result then fails any comparison with a real state.
        if (l + e + u != 1) return "";
        return l ? "locked" : e ? "equipped" : "unlocked";
    }
    // Gives -1 when no cell is highlighted and -2 when several are, so comparing with a cell
    // number also proves that it is the sole highlight among the four.
    static int Highlighted() {
        int found = -1;
        for (int i = 0; i < 4; ++i)
            if (Active(Cell(i) + "/Highlight")) found = found == -1 ? i : -2;
        return found;
    }
    // Looked up on each call rather than kept, because a test may load the scene again and get a
    // new manager.
    static DressupManager* Manager() { return Find("Dressup")->GetComponent<DressupManager>(); }
};

TEST_F(DressupShopTest, CellsShowTheirItemsState) {
    // Together with the worn collar 0 and the untouched collars 1 and 2, this puts all three
    // states into one grid. The starter set must leave it alone.
    SetItemState(0, kCollar, 3, 1);
    OpenShop();
    EXPECT_EQ(Find(kShop + "/HeaderLabel")->GetComponent<engine::Text>()->text(), "Collars");
    const char* marks[] = {"equipped", "locked", "locked", "unlocked"};
    // A price is shown on locked items alone; the worn and the unlocked cell have an empty label.
    const char* labels[] = {"", "100", "50", ""};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Active(Cell(i))) << i;
        EXPECT_EQ(Mark(i), marks[i]) << i;
        EXPECT_EQ(Label(i), labels[i]) << i;
    }
    auto* box = Find(Cell(1))->GetComponent<engine::Image>();
    // Colours and sprites are compared with the manager's own fields, so restyling the fixture
    // does not break the test.
    EXPECT_EQ(box->color, Manager()->lockedClrBox);
    EXPECT_EQ(Find(Cell(1) + "/Bar")->GetComponent<engine::Image>()->color, Manager()->lockedClrBottom);
    EXPECT_EQ(Find(Cell(1) + "/Bar/Icon")->GetComponent<engine::Image>()->sprite.get(),
              Manager()->lockedBtmBarSprite.get());
    EXPECT_EQ(Find(Cell(0))->GetComponent<engine::Image>()->color, Manager()->selectedClrBox);
    EXPECT_EQ(Find(Cell(3))->GetComponent<engine::Image>()->color, Manager()->unlockedClrBox);
    auto* picture = Find(Cell(0) + "/Picture")->GetComponent<engine::Image>();
    EXPECT_EQ(picture->rectTransform()->sizeDelta(), engine::Vector2(64, 48))
        << "the picture at its native size";
    EXPECT_EQ(Highlighted(), 0) << "the equipped item is selected";
    // The selected item is already owned, so the panel with the buy and watch buttons has no
    // reason to show.
    EXPECT_TRUE(Active(kShop + "/UnlockedBtns"));
    EXPECT_FALSE(Active(kShop + "/LockedBtns"));
}

TEST_F(DressupShopTest, TouchingCellsPreviewsSelectsAndEquips) {
    SetItemState(0, kCollar, 3, 1);
    OpenShop();

    // The equipped one: only the highlighter (already there) and nothing stored changes.
    ASSERT_TRUE(Tap(Cell(0)));
    EXPECT_EQ(ItemState(0, kCollar, 0), 2);
    EXPECT_EQ(Highlighted(), 0);

    // A locked one: previewed on the pet and selected, with the buy and watch buttons.
    ASSERT_TRUE(Tap(Cell(2)));
    // A preview is a matter of the pet's objects: the store still has collar 2 locked and collar 0
    // worn.
    EXPECT_EQ(ItemState(0, kCollar, 2), 0);
    EXPECT_EQ(ItemState(0, kCollar, 0), 2);
    EXPECT_TRUE(Active("Pets/Pet0/Collar2"));
    EXPECT_FALSE(Active("Pets/Pet0/Collar0"));
    EXPECT_TRUE(Active("Pets/Pet0/Hat0")) << "other kinds stay";
    EXPECT_EQ(Highlighted(), 2);
    EXPECT_TRUE(Active(kShop + "/LockedBtns"));
    EXPECT_FALSE(Active(kShop + "/UnlockedBtns"));
    EXPECT_TRUE(Active(kShop + "/LockedBtns/Watch/VideoMark"));

    // An unlocked one: equipped at once, the previous one back to unlocked.
    ASSERT_TRUE(Tap(Cell(3)));
    EXPECT_EQ(ItemState(0, kCollar, 3), 2);
    // Equipping moves two states at once, the new item to 2 and the old one to 1, so a kind never
    // ends up with two worn items here.
    EXPECT_EQ(ItemState(0, kCollar, 0), 1);
    EXPECT_EQ(Mark(3), "equipped");
    EXPECT_EQ(Mark(0), "unlocked");
    EXPECT_EQ(Highlighted(), 3);
    EXPECT_TRUE(Active("Pets/Pet0/Collar3"));
    EXPECT_FALSE(Active("Pets/Pet0/Collar2"));
    EXPECT_TRUE(Active(kShop + "/UnlockedBtns"));

    // Switching tabs refreshes the previews from the stored states.
    ASSERT_TRUE(Tap(Cell(1)));
    ASSERT_TRUE(Tap(kShop + "/Tab1"));
    EXPECT_FALSE(Active("Pets/Pet0/Collar1")) << "the locked preview is gone";
    EXPECT_TRUE(Active("Pets/Pet0/Collar3"));
}

struct BuyCase {
    const char* name;
    int fish;
    bool bought;
    // Equals fish when the purchase is refused and fish minus the price of 100 when it goes
    // through.
    int fishLeft;
};

// The shop fixture already derives from the test base class, so the parameter comes in through the
// interface alone. TestWithParam would add a second copy of that base.
class DressupBuyTest : public DressupShopTest, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(DressupBuyTest, BuyingCollarOneForOneHundredFish) {
    const BuyCase& c = GetParam();
    OpenShop();
    PlayerPrefManager::SetCurrencyFish(c.fish);
    ASSERT_TRUE(Tap(Cell(1)));
    // Forgets the sound of touching the cell, so the counts below belong to the buy button.
    sounds.seen.clear();
    ASSERT_TRUE(Tap(kShop + "/LockedBtns/Buy"));
    EXPECT_EQ(PlayerPrefManager::CurrencyFish(), c.fishLeft);
    EXPECT_EQ(ItemState(0, kCollar, 1), c.bought ? 2 : 0);
    // A refused purchase must leave the worn collar worn; a successful one takes it back to
    // unlocked.
    EXPECT_EQ(ItemState(0, kCollar, 0), c.bought ? 1 : 2);
    EXPECT_EQ(Mark(1), c.bought ? "equipped" : "locked");
    EXPECT_EQ(Label(1), c.bought ? "" : "100");
    EXPECT_EQ(sounds.OneShots(KvClipsContainer::ClickPlayButton()), c.bought ? 1 : 0);
    if (!c.bought) {
        EXPECT_EQ(sounds.OneShots(KvClipsContainer::ClickButton()), 1);
    }
    EXPECT_EQ(Active(kShop + "/UnlockedBtns"), c.bought);

    // A second press on the bought item charges nothing.
    Manager()->BuyCurrentItem();
    // In the short case the extra press is simply a second refusal at 99 fish. In the other two
    // collar 1 is already worn, and its buy button is hidden, which is why the manager is called
    // directly.
    EXPECT_EQ(PlayerPrefManager::CurrencyFish(), c.fishLeft);
}

INSTANTIATE_TEST_SUITE_P(Cases, DressupBuyTest,
                         ::testing::Values(BuyCase{"OneShort", 99, false, 99},
                                           BuyCase{"ExactPrice", 100, true, 0},
                                           BuyCase{"MoreThanEnough", 150, true, 50}),
                         [](const ::testing::TestParamInfo<BuyCase>& info) {
                             // The name becomes part of the test's name, so each has to be unique
                             // and made of letters, digits or underscores.
                             return std::string(info.param.name);
                         });

struct EmptyTabCase {
    const char* name;
    // State given to pet 1's collar 0 before the shop opens: 0 is locked and 1 is unlocked.
    // Neither case is 2, as the test is about a tab with nothing worn.
    int itemZeroState;
    bool lockedButtons;
};

class DressupEmptyTabTest : public DressupShopTest, public ::testing::WithParamInterface<EmptyTabCase> {};

// Pet 1 has nothing equipped: cell 0 is selected and the buttons follow its state.
TEST_P(DressupEmptyTabTest, SelectsCellZero) {
    const EmptyTabCase& c = GetParam();
    SetItemState(1, kCollar, 0, c.itemZeroState);
    // An unlocked item further on must not attract the selection, even when item 0 is locked.
    SetItemState(1, kCollar, 2, 1);
    // The pet has to be owned, since the item buttons stay hidden for one that is not.
    PlayerPrefManager::CurrentDogStatus(1, true, 1);
    OpenShop();
    // Moves the selection on pet 0 to cell 2 first, so that finding cell 0 selected afterwards is
    // the work of the pet change and not a leftover.
    ASSERT_TRUE(Tap(Cell(2)));
    ASSERT_TRUE(Tap(kShop + "/Right"));
    EXPECT_TRUE(Active("Pets/Pet1"));
    EXPECT_EQ(Manager()->currentDressUp->currentItemId, 0);
    EXPECT_EQ(Highlighted(), 0);
    EXPECT_EQ(Active(kShop + "/LockedBtns"), c.lockedButtons);
    EXPECT_EQ(Label(0), c.lockedButtons ? "10" : "");
}

INSTANTIATE_TEST_SUITE_P(Cases, DressupEmptyTabTest,
                         ::testing::Values(EmptyTabCase{"LockedItemZero", 0, true},
                                           EmptyTabCase{"UnlockedItemZero", 1, false}),
                         [](const ::testing::TestParamInfo<EmptyTabCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(DressupShopTest, HeaderFollowsTheTabAndEveryStartReturnsToTheFirst) {
    OpenShop();
    EXPECT_TRUE(Active(kShop + "/Tab0/Selected"));
    EXPECT_FALSE(Active(kShop + "/Tab1/Selected"));
    ASSERT_TRUE(Tap(kShop + "/Tab1"));
    EXPECT_EQ(PlayerPrefManager::ItemId(), 1);
    EXPECT_FALSE(Active(kShop + "/Tab0/Selected"));
    EXPECT_TRUE(Active(kShop + "/Tab1/Selected"));
    EXPECT_EQ(Find(kShop + "/HeaderLabel")->GetComponent<engine::Text>()->text(), "Hats");
    // The fixture has four collars but three hats, so the fourth cell must disappear with the tab
    // change.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Active(Cell(i)), i < 3) << "three hats";
    EXPECT_EQ(Label(1), "40");

    // A scrolled grid is put back.
    Find(kGrid)->transform()->SetLocalPosition(engine::Vector3(0, 120, 0));
    ASSERT_TRUE(Tap(kShop + "/Right"));
    EXPECT_EQ(PlayerPrefManager::ItemId(), 0) << "a pet change starts on the first tab";
    // The resting height of the grid is -20, so putting it back to zero would be wrong as well.
    EXPECT_EQ(Find(kGrid)->transform()->localPosition(), engine::Vector3(0, -20, 0));
}

TEST_F(DressupShopTest, MalformedTabArgumentsChangeNothing) {
    OpenShop();
    // Leaves the stored tab at 1. On the first tab, a bad argument that fell back to 0 would go
    // unnoticed.
    ASSERT_TRUE(Tap(kShop + "/Tab1"));
    // Keeps the rejected arguments out of the test output; the rig's tear-down switches logging on
    // again.
    engine::Log::SetEnabled(false);
    for (const char* bad : {"", "1", "10", "1033", "x03", "903", "2 3"}) {
        Manager()->SelectItem(bad);
        EXPECT_EQ(PlayerPrefManager::ItemId(), 1) << "'" << bad << "'";
    }
}

TEST_F(DressupShopTest, IteratingPetsWrapsAndShowsOwnership) {
    OpenShop();
    const std::string price = kShop + "/DogPriceBar/PriceText";
    const std::string watch = kShop + "/DogBuyItems/WatchDog/WatchText";
    // The rows run as one walk, each starting from the pet the last one reached. Left from pet 0
    // wraps to 2 and then goes to 1; Right goes to 2 and wraps to 0.
    struct Step {
        const char* button;
        int pet;
        bool owned;
        const char* price;
        const char* watch;
    } steps[] = {
        {"Left", 2, false, "150", "Watch        0/1"},
        {"Left", 1, false, "200", "Watch        0/2"},
        {"Right", 2, false, "150", "Watch        0/1"},
        {"Right", 0, true, "0", "Get It!"},
    };
    for (const Step& s : steps) {
        ASSERT_TRUE(Tap(kShop + "/" + s.button));
        for (int pet = 0; pet < 3; ++pet)
            EXPECT_EQ(Active("Pets/Pet" + std::to_string(pet)), pet == s.pet) << s.button << " to " << s.pet;
        EXPECT_EQ(Manager()->currentDogNum, s.pet);
        EXPECT_EQ(Manager()->currentDressUp->dogId, s.pet);
        EXPECT_EQ(Active(kShop + "/Items"), s.owned) << s.pet;
        EXPECT_EQ(Active(kShop + "/DogPriceBar"), !s.owned) << s.pet;
        EXPECT_EQ(Active(kShop + "/DogBuyItems"), !s.owned) << s.pet;
        // The tabs belong to the items, so they are locked along with them until the pet is owned.
        EXPECT_EQ(ButtonAt(kShop + "/Tab1").IsInteractable(), s.owned) << s.pet;
        EXPECT_EQ(Active(kShop + "/Tab0/Open"), s.owned) << s.pet;
        // The texts are read even when their panel is hidden, which is why the owned pet has a row
        // with "0" and "Get It!" as well.
        EXPECT_EQ(Find(price)->GetComponent<engine::Text>()->text(), s.price) << s.pet;
        EXPECT_EQ(Find(watch)->GetComponent<engine::Text>()->text(), s.watch) << s.pet;
    }
}

struct PetBuyCase {
    const char* name;
    int fish;
    bool bought;
    int fishLeft;
};

class DressupPetBuyTest : public DressupShopTest, public ::testing::WithParamInterface<PetBuyCase> {};

TEST_P(DressupPetBuyTest, BuyingPetOneForTwoHundredFish) {
    const PetBuyCase& c = GetParam();
    OpenShop();
    PlayerPrefManager::SetCurrencyFish(c.fish);
    ASSERT_TRUE(Tap(kShop + "/Right"));
    // Drops the sound of changing the pet, so that what is counted below comes from the purchase.
    sounds.seen.clear();
    ASSERT_TRUE(Tap(kShop + "/DogBuyItems/BuyDog"));
    // Gives the animator a frame to enter its state before it is read; the shortfall message is an
    // animation and not a plain switch.
    sandbox.Step();
    EXPECT_EQ(PetOwned(1), c.bought);
    EXPECT_EQ(PlayerPrefManager::CurrencyFish(), c.fishLeft);
    auto* anim = Find(kShop + "/NotEnough")->GetComponent<engine::Animator>();
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(0).IsName("Show"), !c.bought);
    EXPECT_EQ(Active(kShop + "/Items"), c.bought);
    EXPECT_EQ(Active(kShop + "/DogBuyItems"), !c.bought);
    EXPECT_EQ(sounds.OneShots(KvClipsContainer::ClickPlayButton()), c.bought ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, DressupPetBuyTest,
                         ::testing::Values(PetBuyCase{"OneShort", 199, false, 199},
                                           PetBuyCase{"ExactPrice", 200, true, 0}),
                         [](const ::testing::TestParamInfo<PetBuyCase>& info) {
                             return std::string(info.param.name);
                         });

// Collar 2 needs three videos: the mark stays until the third, which unlocks and equips it. Video
// counts start again from the authored ones on the next visit.
TEST_F(DressupShopTest, AnItemUnlockedByThreeVideosInOneVisit) {
    OpenShop();
    ASSERT_TRUE(PrepareVideo());
    // The first visit stops at two of three videos. If that count survived the reload, the first
    // video of the second visit would already unlock the collar.
    for (int visit = 0; visit < 2; ++visit) {
        if (visit == 1) {
            Open("DressUp");
            sandbox.StepSeconds(0.5f);
            ASSERT_TRUE(Tap("Canvas/StartView/DressUp"));
        }
        ASSERT_TRUE(Tap(Cell(2)));
        const int videos = visit == 0 ? 2 : 3;
        for (int v = 1; v <= videos; ++v) {
            sounds.seen.clear();
            ASSERT_TRUE(WatchVideo(kShop + "/LockedBtns/Watch")) << "visit " << visit << " video " << v;
            // The third video is the one that unlocks, so the checks for a still locked item do
            // not apply. Its sounds stay recorded for the check after the loop.
            if (visit == 1 && v == 3) break;
            EXPECT_EQ(ItemState(0, kCollar, 2), 0) << "visit " << visit << " video " << v;
            EXPECT_TRUE(Active(kShop + "/LockedBtns/Watch/VideoMark"));
            EXPECT_EQ(sounds.OneShots(KvClipsContainer::ClickAdButton()), 1);
        }
    }
    EXPECT_EQ(ItemState(0, kCollar, 2), 2);
    EXPECT_EQ(ItemState(0, kCollar, 0), 1);
    EXPECT_EQ(sounds.OneShots(KvClipsContainer::ClickPlayButton()), 1);
    EXPECT_FALSE(Active(kShop + "/LockedBtns"));
    EXPECT_EQ(Mark(2), "equipped");
}

TEST_F(DressupShopTest, AnItemWithTargetOneUnlocksOnTheFirstVideo) {
    OpenShop();
    ASSERT_TRUE(PrepareVideo());
    ASSERT_TRUE(Tap(Cell(1)));
    ASSERT_TRUE(WatchVideo(kShop + "/LockedBtns/Watch"));
    EXPECT_EQ(ItemState(0, kCollar, 1), 2);
    EXPECT_EQ(ItemState(0, kHat, 0), 2) << "other kinds untouched";
}

TEST_F(DressupShopTest, AFailedVideoShowsAToastAndUnlocksNothing) {
    OpenShop();
    ASSERT_TRUE(PrepareVideo());
    Mediation().Controls(engine::sdk::AdFormat::Rewarded).failDisplay = true;
    ASSERT_TRUE(Tap(Cell(1)));
    const size_t before = engine::Platform::Toasts().size();
    // A plain tap and not WatchVideo, which would go on to complete a video that never appears.
    ASSERT_TRUE(Tap(kShop + "/LockedBtns/Watch"));
    sandbox.StepSeconds(1);
    // Must stop the test when no toast was added, because the next line reads the last one.
    ASSERT_EQ(engine::Platform::Toasts().size(), before + 1);
    EXPECT_EQ(engine::Platform::Toasts().back().text, "Ad not loaded");
    EXPECT_EQ(ItemState(0, kCollar, 1), 0);
}

TEST_F(DressupShopTest, WithoutTheAdvertisingWrapperTheVideoButtonsDoNothing) {
    OpenShop();
    engine::DestroyImmediate(Find("Advertising")->GetComponent<Ads>());
    // Confirms that the shared pointer to the wrapper reads as empty now, which is the condition
    // both watch buttons are tried under.
    ASSERT_FALSE(Ads::ins);
    ASSERT_TRUE(Tap(Cell(1)));
    ASSERT_TRUE(Tap(kShop + "/LockedBtns/Watch"));
    ASSERT_TRUE(Tap(kShop + "/Right"));
    ASSERT_TRUE(Tap(kShop + "/DogBuyItems/WatchDog"));
    sandbox.StepSeconds(1);
    EXPECT_EQ(ItemState(0, kCollar, 1), 0);
    EXPECT_FALSE(PetOwned(1));
}

// Pet 1 needs two videos; the label counts them.
TEST_F(DressupShopTest, APetUnlockedByVideos) {
    OpenShop();
    ASSERT_TRUE(PrepareVideo());
    ASSERT_TRUE(Tap(kShop + "/Right"));
    const std::string watch = kShop + "/DogBuyItems/WatchDog/WatchText";
    ASSERT_TRUE(WatchVideo(kShop + "/DogBuyItems/WatchDog"));
    EXPECT_FALSE(PetOwned(1));
    // The label counts the videos seen against the target, and the pet stays locked at 1 of 2.
    EXPECT_EQ(Find(watch)->GetComponent<engine::Text>()->text(), "Watch        1/2");
    ASSERT_TRUE(WatchVideo(kShop + "/DogBuyItems/WatchDog"));
    EXPECT_TRUE(PetOwned(1));
    EXPECT_TRUE(Active(kShop + "/Items"));
    EXPECT_FALSE(Active(kShop + "/DogBuyItems"));
}

}  // namespace

namespace {

// A pet not owned shows its own buy buttons only: nothing of its items is offered, and a call that
// still reaches the shop (a stale binding, a video that ends late) sells nothing.
TEST_F(DressupShopTest, ItemsOfAPetNotOwnedAreNeitherOfferedNorSold) {
    OpenShop();
    // With a video ready to play, the check further down that none is showing means that the shop
    // declined to ask for one.
    ASSERT_TRUE(PrepareVideo());
    PlayerPrefManager::SetCurrencyFish(1000);
    // Brings up the locked panel for pet 0 first, so the pet change has something to hide.
    ASSERT_TRUE(Tap(Cell(1)));
    ASSERT_TRUE(Active(kShop + "/LockedBtns")) << "pet 0 is owned: its locked collar is for sale";

    ASSERT_TRUE(Tap(kShop + "/Right"));
    ASSERT_FALSE(PetOwned(1));
    EXPECT_FALSE(Active(kShop + "/LockedBtns"));
    EXPECT_FALSE(Active(kShop + "/UnlockedBtns"));
    EXPECT_TRUE(Active(kShop + "/DogBuyItems"));

    // Both panels are hidden at this point, so these calls stand in for a press that arrives
    // anyway. The 1000 fish would cover the price, which leaves ownership as the reason for the
    // refusal.
    Manager()->BuyCurrentItem();
    Manager()->UnlockByAds();
    sandbox.Step(3);
    EXPECT_FALSE(Mediation().Showing().has_value()) << "no video for an item that cannot be given";
    Manager()->currentDressUp->SetItem(DressupItemTypes::ItemType::Collar, 0);
    EXPECT_FALSE(Active(kShop + "/LockedBtns")) << "touching a cell offers nothing either";
    EXPECT_EQ(PlayerPrefManager::CurrencyFish(), 1000);
    for (int id = 0; id < 4; ++id) EXPECT_EQ(ItemState(1, kCollar, id), 0) << id;

    // Once the pet is bought its items are for sale, and the buttons follow the selected one.
    ASSERT_TRUE(Tap(kShop + "/DogBuyItems/BuyDog"));
    ASSERT_TRUE(PetOwned(1));
    EXPECT_TRUE(Active(kShop + "/LockedBtns"));
    EXPECT_FALSE(Active(kShop + "/UnlockedBtns"));
    ASSERT_TRUE(Tap(kShop + "/LockedBtns/Buy"));
    EXPECT_EQ(ItemState(1, kCollar, 0), 2);
    // The pet costs 200 and its first collar 10, so 790 fish remain and neither was charged twice.
    EXPECT_EQ(PlayerPrefManager::CurrencyFish(), 1000 - 200 - 10);
}

// Pet 11's collar 0 would be stored under pet 1's collar 10: such an item is shown locked and never
// sold, and the log says why.
TEST_F(DressupShopTest, AnItemWhoseKeyCouldCollideIsRefused) {
    OpenShop();
    DressUp* pet1 = Manager()->DressUps[1].get();
    // Changes the id on the live object alone. The pet keeps its place in the manager's list, and
    // ownership is recorded under that number, 1.
    pet1->dogId = 11;
    PlayerPrefManager::CurrentDogStatus(1, true, 1);
    // Far more than the collar's price of 10, so a lack of fish cannot be what stops the purchase.
    PlayerPrefManager::SetCurrencyFish(500);
    engine::Log::SetEnabled(true);  // the advertising wrapper silenced it at start-up
    engine::Log::Capture log;
    ASSERT_TRUE(Tap(kShop + "/Right"));
    ASSERT_TRUE(Tap(Cell(0)));
    ASSERT_TRUE(Tap(kShop + "/LockedBtns/Buy"));
    EXPECT_EQ(PlayerPrefManager::CurrencyFish(), 500) << "nothing paid for an item that cannot be stored";
    EXPECT_FALSE(engine::Prefs::HasKey("DressupItem1110"));
    EXPECT_TRUE(log.Contains("Dress-up item refused (pet 11, type 0, item 0)"));
}

}  // namespace
