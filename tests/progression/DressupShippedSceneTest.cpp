/*
 * Plays the shipped dress-up scene through its own buttons and checks that the objects on screen,
 * the stored item states and the fish balance agree. The fixture walks from splash to menu to
 * dress-up before each test, so a test begins on the start view and must open the shop before it
 * taps anything inside. Item states read back as 0 for locked, 1 for unlocked and 2 for worn. Some
 * tests carry on into the next scene, to see what the cat wears there or which scenes are passed
 * on the way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "progression/dressup/DressUp.h"
#include "progression/dressup/DressupItemTypes.h"
#include "progression/dressup/DressupManager.h"
#include "services/game/GameManager.h"
#include "tests/progression/DressupRig.h"

namespace {

using dressup_test::DressupRig;
using engine::SceneObject;

const std::string kShop = "Canvas/ShopView";
// Item type numbers as the store takes them. They double as tab numbers, which is why the skin
// test taps Tab4.
constexpr int kCollar = 0;
constexpr int kSkin = 4;

// The shipped project, reached the way a player reaches it: splash, menu, then the dress-up scene.
class DressupShippedSceneTest : public DressupRig {
protected:
    DressupShippedSceneTest() : DressupRig("/assets") {}

    // Replaces the rig's set-up without calling it, so neither its 1000 x 1000 screen nor its load
    // of "First" happens here. A failed assertion in set-up keeps the test body from running.
    void SetUp() override {
        engine::Screen::SetResolution(1920, 1080);
        sandbox.engine().scenes().LoadNow("Splash");
        ASSERT_TRUE(ReachScene("MainMenu"));
        sandbox.Step();
        GameManager::Get()->LoadDressup();
        ASSERT_TRUE(ReachScene("DressUp"));
        sandbox.StepSeconds(0.5f);
    }
    // A failed assertion here returns from this helper alone: the failure is recorded, but the
    // calling test goes on.
    void OpenShop() { ASSERT_TRUE(Tap("Canvas/StartView/DressUp")); }

    // Takes the parents into account, so an item that is switched on below a hidden pet still
    // reads as not active.
    static bool Active(const std::string& path) { return Find(path)->activeInHierarchy(); }
    static std::string TextAt(const std::string& path) { return Find(path)->GetComponent<engine::Text>()->text(); }
    static std::string Cell(int i) { return kShop + "/Items/Grid/Cell" + std::to_string(i); }
    static DressupManager* Manager() { return Find("Dressup")->GetComponent<DressupManager>(); }
    // Gives -1 when no pet is shown and -2 when several are, so a comparison with a pet number
    // also proves that the others are hidden. With pets 1 and 2 both active, shown becomes 1 and
    // then -2.
    static int ShownPet() {
        int shown = -1;
        for (int pet = 0; pet < 3; ++pet)
            if (Active("Pets/Pet" + std::to_string(pet))) shown = shown == -1 ? pet : -2;
        return shown;
    }
};

TEST_F(DressupShippedSceneTest, TheStarterSetIsWornAndEveryTabShowsItsItems) {
    EXPECT_TRUE(Active("Canvas/StartView"));
    EXPECT_FALSE(Active(kShop));
    for (const char* item : {"Collar0", "Hat0", "Glasses0", "Watch0", "Skin0", "Bed0"})
        EXPECT_TRUE(Active(std::string("Pets/Pet0/") + item)) << item;
    // These previews must exist in the scene but be switched off, as Find itself fails the test
    // for a missing path.
    for (const char* item : {"Collar1", "Hat1", "Glasses3", "Skin2", "Bed4"})
        EXPECT_FALSE(Active(std::string("Pets/Pet0/") + item)) << item;

    OpenShop();
    EXPECT_TRUE(Active(kShop));
    EXPECT_FALSE(Active("Canvas/StartView"));
    const DressUp* pet = Manager()->currentDressUp.get();
    // Has to stop the test on a mismatch, because the loop below indexes itemsData with every tab
    // number from 0 to 5.
    ASSERT_EQ(pet->itemsData.size(), 6u);
    for (int tab = 0; tab < 6; ++tab) {
        ASSERT_TRUE(Tap(kShop + "/Tab" + std::to_string(tab)));
        const ItemsData& data = pet->itemsData[tab];
        EXPECT_EQ(static_cast<int>(data.itemType), tab) << "tab " << tab << " sells its own kind";
        EXPECT_EQ(TextAt(kShop + "/HeaderLabel"), data.name);
        const int count = static_cast<int>(data.itemSprites.size());
        // The tabs share seven cells, so a kind with fewer items must hide the rest: with five
        // sprites, cells 0 to 4 are active and 5 and 6 are not.
        for (int i = 0; i < 7; ++i) EXPECT_EQ(Active(Cell(i)), i < count) << data.name << " cell " << i;
        // Each item has its preview on every pet, tagged with that pet's id.
        for (int p = 0; p < 3; ++p) {
            const DressUp* other = Manager()->DressUps[p].get();
            for (int i = 0; i < count; ++i) {
                const auto found = std::count_if(other->items.begin(), other->items.end(), [&](const auto& item) {
                    return item && static_cast<int>(item->type) == tab && item->id == i && item->catId == p;
                });
                // Zero would mean that an item has no preview on this pet, and two that a single
                // item has several objects tagged for it.
                EXPECT_EQ(found, 1) << "pet " << p << " " << data.name << " " << i;
            }
        }
    }
}

TEST_F(DressupShippedSceneTest, BrowsingPetsShowsWhatEachCosts) {
    OpenShop();
    struct Step {
        const char* button;
        int pet;
        // nullptr marks the pet that is already owned, whose price and watch texts are then not
        // checked.
        const char* price;
        const char* watch;
    } steps[] = {
        {"Right", 1, "500", "Watch        0/3"},
        {"Right", 2, "1000", "Watch        0/5"},
        {"Right", 0, nullptr, nullptr},
        {"Left", 2, "1000", "Watch        0/5"},
    };
    // The rows depend on their order, since each tap starts from the pet the last one reached: 0
    // to 1, 2, round to 0, then back round to 2.
    for (const Step& s : steps) {
        ASSERT_TRUE(Tap(kShop + "/" + s.button));
        EXPECT_EQ(ShownPet(), s.pet) << s.button;
        const bool owned = s.price == nullptr;
        EXPECT_EQ(Active(kShop + "/Items"), owned) << s.pet;
        EXPECT_EQ(Active(kShop + "/DogBuyItems"), !owned) << s.pet;
        if (owned) continue;
        EXPECT_FALSE(Active(kShop + "/LockedBtns")) << "no item of pet " << s.pet << " for sale";
        EXPECT_EQ(TextAt(kShop + "/DogPriceBar/PriceText"), s.price);
        EXPECT_EQ(TextAt(kShop + "/DogBuyItems/WatchDog/WatchText"), s.watch);
    }
}

TEST_F(DressupShippedSceneTest, APetBoughtWithFishCanBeDressed) {
    OpenShop();
    // One fish below the price of 500, so the first purchase must fail and change no ownership.
    PlayerPrefManager::SetCurrencyFish(499);
    ASSERT_TRUE(Tap(kShop + "/Right"));
    ASSERT_TRUE(Tap(kShop + "/DogBuyItems/BuyDog"));
    EXPECT_FALSE(PetOwned(1));
    sandbox.Step();
    EXPECT_TRUE(Active(kShop + "/NotEnough/Message")) << "the shortfall is shown";
    sandbox.StepSeconds(2);
    EXPECT_FALSE(Active(kShop + "/NotEnough/Message"));

    // Enough for the pet at 500 and then exactly its first collar at 20, so the balance goes from
    // 520 to 20 to 0.
    PlayerPrefManager::SetCurrencyFish(520);
    ASSERT_TRUE(Tap(kShop + "/DogBuyItems/BuyDog"));
    EXPECT_TRUE(PetOwned(1));
    EXPECT_EQ(PlayerPrefManager::CurrencyFish(), 20);
    EXPECT_TRUE(Active(kShop + "/Items"));
    EXPECT_FALSE(Active(kShop + "/DogBuyItems"));

    // Its first collar costs 20: bought, worn, and the pet shows it.
    ASSERT_TRUE(Tap(Cell(0)));
    ASSERT_TRUE(Tap(kShop + "/LockedBtns/Buy"));
    EXPECT_EQ(PlayerPrefManager::CurrencyFish(), 0);
    EXPECT_EQ(ItemState(1, kCollar, 0), 2);
    EXPECT_TRUE(Active("Pets/Pet1/Collar0"));
    EXPECT_EQ(ItemState(0, kCollar, 0), 2) << "the other pet keeps its own";
}

// A bought item is worn on the pet in the shop and on the cat in the house.
TEST_F(DressupShippedSceneTest, ABoughtItemIsWornHereAndInPlay) {
    OpenShop();
    PlayerPrefManager::SetCurrencyFish(1000);
    ASSERT_TRUE(Tap(Cell(1)));
    EXPECT_TRUE(Active("Pets/Pet0/Collar1")) << "previewed while locked";
    // The preview takes the place of the worn collar on the pet, although nothing has been stored
    // yet.
    EXPECT_FALSE(Active("Pets/Pet0/Collar0"));
    ASSERT_TRUE(Tap(kShop + "/LockedBtns/Buy"));
    EXPECT_EQ(PlayerPrefManager::CurrencyFish(), 950);
    EXPECT_EQ(ItemState(0, kCollar, 1), 2);
    // One item of a kind is worn at a time, so buying collar 1 puts collar 0 back to unlocked
    // instead of leaving both at 2.
    EXPECT_EQ(ItemState(0, kCollar, 0), 1);
    EXPECT_TRUE(Active(Cell(1) + "/Equipped"));
    EXPECT_TRUE(Active(Cell(0) + "/Unlocked"));

    // The black coat: the pet wears it, and it is the cat's fur in play.
    ASSERT_TRUE(Tap(kShop + "/Tab4"));
    ASSERT_TRUE(Tap(Cell(1)));
    ASSERT_TRUE(Tap(kShop + "/LockedBtns/Buy"));
    EXPECT_EQ(ItemState(0, kSkin, 1), 2);
    // A tab change redraws the pet from the stored states, so the skin seen afterwards is the one
    // really worn and not a leftover preview.
    ASSERT_TRUE(Tap(kShop + "/Tab0"));
    EXPECT_TRUE(Active("Pets/Pet0/Skin1"));
    EXPECT_FALSE(Active("Pets/Pet0/Skin0"));
    EXPECT_TRUE(Active("Pets/Pet0/Collar1")) << "still worn after a tab change";
    // Kept as a path because the level load leaves this scene's objects behind; the cat's
    // materials are compared with it later.
    const std::string coat = Find("Pets/Pet0/Skin1/Body")
                                 ->GetComponent<engine::MeshRenderer>()
                                 ->sharedMaterial()
                                 ->assetPath();

    ASSERT_TRUE(Tap(kShop + "/Close"));
    sandbox.Step();
    ASSERT_TRUE(Tap("Canvas/StartView/Next"));
    ASSERT_TRUE(ReachScene("Level 1"));
    sandbox.Step(2);
    EXPECT_TRUE(Active("Cat/Wardrobe/Collar1"));
    EXPECT_FALSE(Active("Cat/Wardrobe/Collar0"));
    EXPECT_TRUE(Active("Cat/Wardrobe/Hat0")) << "the starter hat";
    EXPECT_FALSE(Active("Cat/Wardrobe/Hat1"));
    for (const char* mesh : {"Cat/Body", "Cat/Camera/Leg"})
        EXPECT_EQ(Find(mesh)->GetComponent<engine::MeshRenderer>()->sharedMaterial()->assetPath(), coat) << mesh;

    // Worn, not seen: a hat's brim around the first-person view would fill the screen.
    const int view = Find("Cat/Camera")->GetComponent<engine::Camera>()->cullingMask;
    const auto worn = Find("Cat/Wardrobe")->GetComponentsInChildren<engine::Renderer>(true);
    // Without any renderer the loop below would pass without checking a thing.
    ASSERT_FALSE(worn.empty());
    for (const engine::Renderer* r : worn)
        EXPECT_EQ(view & (1 << r->gameObject()->layer()), 0) << r->gameObject()->name();
}

TEST_F(DressupShippedSceneTest, AnItemUnlockedByAVideo) {
    OpenShop();
    ASSERT_TRUE(PrepareVideo());
    ASSERT_TRUE(Tap(Cell(1)));  // one video
    ASSERT_TRUE(Active(kShop + "/LockedBtns/Watch/VideoMark"));
    ASSERT_TRUE(WatchVideo(kShop + "/LockedBtns/Watch"));
    EXPECT_EQ(ItemState(0, kCollar, 1), 2);
    EXPECT_TRUE(Active("Pets/Pet0/Collar1"));
}

TEST_F(DressupShippedSceneTest, BackReturnsToTheMenuWithoutTheLoadingScreen) {
    std::vector<std::string> passed;
    ASSERT_TRUE(Tap("Canvas/StartView/Back"));
    ASSERT_TRUE(ReachScene("MainMenu", &passed));
    // ReachScene notes a scene name whenever it changes, so a loading screen on the way would be
    // in the list.
    EXPECT_EQ(std::count(passed.begin(), passed.end(), "Loading"), 0);
}

TEST_F(DressupShippedSceneTest, NextStartsPlayThroughTheLoadingScreen) {
    std::vector<std::string> passed;
    ASSERT_TRUE(Tap("Canvas/StartView/Next"));
    ASSERT_TRUE(ReachScene("Level 1", &passed));
    // The dress-up scene must already be left when the watching begins, otherwise its name would
    // come first.
    EXPECT_EQ(passed.front(), "Loading");
}

}  // namespace
