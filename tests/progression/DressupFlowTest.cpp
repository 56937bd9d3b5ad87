/*
 * Follows the dress-up scene from the first visit to the play scene: seeding of the starter set,
 * navigation between views and scenes, the delayed redress, and which items the cat finally wears.
 * Stored preferences are the link between the scenes: the dress-up scene writes ownership and item
 * states, and the play scene reads them to switch objects and materials on. Tests therefore set
 * item states before opening the scene that should show them. An item state of 2 means equipped
 * and 1 means unlocked but not worn; items left out of the seeding read 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/object/Objects.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "progression/dressup/DressUp.h"
#include "progression/dressup/DressupInitializer.h"
#include "progression/dressup/DressupItemTypes.h"
#include "progression/dressup/DressupManager.h"
#include "progression/dressup/DressupStarter.h"
#include "services/game/GameManager.h"
#include "tests/progression/DressupRig.h"

namespace {

using dressup_test::DressupRig;
using engine::SceneObject;

class DressupFlowTest : public DressupRig {};

TEST_F(DressupFlowTest, FirstVisitSeedsPetZeroWithItemZeroOfEveryKind) {
    // Confirms that the test starts without an earlier visit on record; otherwise the seeding
    // would be skipped.
    ASSERT_EQ(engine::Prefs::GetInt("DressFirstTime"), 0);
    Open("DressUp");
    EXPECT_EQ(engine::Prefs::GetInt("DressFirstTime"), 1);
    EXPECT_TRUE(PetOwned(0));
    EXPECT_FALSE(PetOwned(1));
    for (int type = 0; type < DressupItemTypes::kTypeCount; ++type) {
        // Only item 0 of pet 0 is equipped for each type. The neighbouring item and the same item
        // of pet 1 are checked to catch seeding that goes too far.
        EXPECT_EQ(ItemState(0, type, 0), 2) << "type " << type;
        EXPECT_EQ(ItemState(0, type, 1), 0) << "type " << type;
        EXPECT_EQ(ItemState(1, type, 0), 0) << "type " << type;
    }
    // The digits are pet, type and item, so "050" is item 0 of type 5 for pet 0. Checking the raw
    // keys pins down the stored format, which existing saves depend on.
    EXPECT_TRUE(engine::Prefs::HasKey("DressupItem000"));
    EXPECT_TRUE(engine::Prefs::HasKey("DressupItem050"));
    EXPECT_EQ(engine::Prefs::GetInt("DogBoughtKey0"), 1);
    EXPECT_NE(SceneObject::Find("Initializer"), nullptr) << "kept on the seeding visit";

    // The pet shows its starter set.
    EXPECT_TRUE(Find("Pets/Pet0/Collar0")->activeSelf());
    EXPECT_FALSE(Find("Pets/Pet0/Collar1")->activeSelf());
    EXPECT_TRUE(Find("Pets/Pet0/Hat0")->activeSelf());
}

TEST_F(DressupFlowTest, SecondVisitChangesNothingStoredAndDropsTheSeeder) {
    Open("DressUp");
    // The player has moved on: another collar equipped, the starter one kept unlocked.
    SetItemState(0, 0, 0, 1);
    // The arguments are pet, type, item and state, so this equips item 2 of type 0 for pet 0.
    SetItemState(0, 0, 2, 2);
    // Takes ownership of pet 0 away, a state that seeding would undo, so a second seeding could
    // not go unnoticed.
    PlayerPrefManager::CurrentDogStatus(0, true, 0);

    Open("DressUp");
    sandbox.Step();
    EXPECT_EQ(ItemState(0, 0, 0), 1);
    EXPECT_EQ(ItemState(0, 0, 2), 2);
    EXPECT_FALSE(PetOwned(0)) << "ownership is not given again";
    EXPECT_EQ(SceneObject::Find("Initializer"), nullptr) << "the seeder removed itself";
}

TEST_F(DressupFlowTest, BackGoesToTheMenuWithoutTheLoadingScreen) {
    Open("DressUp");
    std::vector<std::string> passed;
    ASSERT_TRUE(Tap("Canvas/StartView/Back"));
    ASSERT_TRUE(ReachScene("MainMenu", &passed));
    // ReachScene collects the scenes passed on the way, so a count of zero means that the loading
    // scene was not even entered briefly.
    EXPECT_EQ(std::count(passed.begin(), passed.end(), "Loading"), 0);
}

TEST_F(DressupFlowTest, NextGoesToPlayThroughTheLoadingScene) {
    Open("DressUp");
    engine::Button& next = ButtonAt("Canvas/StartView/Next");
    EXPECT_TRUE(next.IsInteractable()) << "armed when shown";
    // Seen from a listener that runs after the click record went out.
    bool armedAfterPress = true;
    engine::Ref<engine::Button> nextRef(&next);
    // The flag starts as true, so the check below also fails if this listener never runs. The Ref
    // lets the listener reach the button without capturing the raw reference.
    next.onClick.AddListener([&armedAfterPress, nextRef] { armedAfterPress = nextRef->IsInteractable(); });
    ASSERT_TRUE(Tap("Canvas/StartView/Next"));
    EXPECT_FALSE(armedAfterPress) << "one press per showing";
    std::vector<std::string> passed;
    ASSERT_TRUE(ReachScene("Play", &passed));
    // The loading scene must come first on the way to play, in contrast to the direct return to
    // the menu.
    EXPECT_EQ(passed.front(), "Loading");
}

TEST_F(DressupFlowTest, DressUpAndCloseSwitchTheViewsAndReturnToTheFirstTab) {
    Open("DressUp");
    SceneObject* start = Find("Canvas/StartView");
    SceneObject* shop = Find("Canvas/ShopView");
    EXPECT_TRUE(start->activeSelf());
    EXPECT_FALSE(shop->activeSelf());

    ASSERT_TRUE(Tap("Canvas/StartView/DressUp"));
    EXPECT_FALSE(start->activeSelf());
    EXPECT_TRUE(shop->activeSelf());
    // ItemId holds the index of the current tab, so 0 here means that the shop opens on its first
    // tab.
    EXPECT_EQ(PlayerPrefManager::ItemId(), 0);

    // Moves off the first tab, so that the return to 0 after closing is a real change.
    ASSERT_TRUE(Tap("Canvas/ShopView/Tab1"));
    EXPECT_EQ(PlayerPrefManager::ItemId(), 1);
    ASSERT_TRUE(Tap("Canvas/ShopView/Close"));
    EXPECT_TRUE(start->activeSelf());
    EXPECT_FALSE(shop->activeSelf());
    EXPECT_EQ(PlayerPrefManager::ItemId(), 0) << "closing starts dressing again on the first tab";

    // The view buttons are armed again each time their view shows.
    sandbox.Step();
    EXPECT_TRUE(ButtonAt("Canvas/StartView/DressUp").IsInteractable());
    // A second press works only if the button was armed again when its view came back, since a
    // press disarms it.
    ASSERT_TRUE(Tap("Canvas/StartView/DressUp"));
    EXPECT_TRUE(shop->activeSelf());
}

TEST_F(DressupFlowTest, MenuMusicAndADelayedRedressInRealTime) {
    // Loads the scene directly, so the time scale can be set to zero before the scene's first
    // frame runs.
    sandbox.engine().scenes().LoadNow("DressUp");
    engine::Time::SetTimeScale(0);  // the delayed start ignores the time scale
    sandbox.Step();
    EXPECT_EQ(sounds.Count(KvSoundManagerEvents::ChangeBgMusic, KvClipsContainer::MenuMusic()), 1);
    // The click sound stands in for a redress: one play for each time the pet is dressed.
    const int afterStart = sounds.OneShots(KvClipsContainer::ClickButton());
    EXPECT_EQ(afterStart, 1) << "the manager dressed the first pet on its first frame";
    // After 0.2 s the second redress is still pending; after 0.3 s it has happened, although game
    // time stands still.
    sandbox.StepSeconds(0.2f);
    EXPECT_EQ(sounds.OneShots(KvClipsContainer::ClickButton()), afterStart);
    sandbox.StepSeconds(0.1f);
    EXPECT_EQ(sounds.OneShots(KvClipsContainer::ClickButton()), afterStart + 1);
    // The time scale is static state, so it is put back before the test ends.
    engine::Time::SetTimeScale(1);
}

TEST_F(DressupFlowTest, DisablingTheStarterDropsThePendingRedress) {
    Open("DressUp");
    const int clicks = sounds.OneShots(KvClipsContainer::ClickButton());
    // One second is well beyond the delay of under 0.3 s or so, so an unchanged count means that
    // the pending redress was dropped with the component.
    Find("Dressup")->GetComponent<DressupStarter>()->SetEnabled(false);
    sandbox.StepSeconds(1);
    EXPECT_EQ(sounds.OneShots(KvClipsContainer::ClickButton()), clicks);
}

// Worn items in the play scene, after the starter set and one change.
TEST_F(DressupFlowTest, ThePlaySceneWearsWhatIsEquipped) {
    Open("DressUp");
    SetItemState(0, 1, 0, 2);  // hat 0 of pet 0 (seeded)
    // Hat 0 exists for both pets, so the two hats in the scene differ only by pet; the table below
    // fails if the pet is left out of the match.
    SetItemState(1, 1, 0, 0);  // hat 0 of pet 1 not equipped
    Open("Play");
    sandbox.Step();
    struct Worn {
        const char* path;
        bool shown;
    } worn[] = {
        {"Cat/Collar0", true},
        {"Cat/Collar1", false},
        {"Cat/Hat0", true},
        {"Cat/Hat0OfPet1", false},
    };
    for (const Worn& w : worn) EXPECT_EQ(Find(w.path)->activeSelf(), w.shown) << w.path;
}

// Names the one skin to equip, by pet and id, and what the cat should then show.
struct SkinCase {
    const char* name;
    int pet;
    int id;
    const char* shownVariant;  // nullptr: none switched on, the fur stays
    const char* material;
};

class DressupSkinTest : public DressupRig, public ::testing::WithParamInterface<SkinCase> {};

// A skin of pet 0 reaches the cat only through the variant with catId 0 and the same id.
TEST_P(DressupSkinTest, OnlyTheMatchingVariantDressesTheCat) {
    const SkinCase& c = GetParam();
    constexpr int kSkin = static_cast<int>(DressupItemTypes::ItemType::Skin);
    // Exactly one of the four skins gets state 2; the others are unlocked only, which must not be
    // enough to wear them.
    for (int pet = 0; pet < 2; ++pet)
        for (int id = 0; id < 2; ++id) SetItemState(pet, kSkin, id, pet == c.pet && id == c.id ? 2 : 1);
    // Marks the first visit as done, so the states written above are not taken for those of a new
    // player.
    engine::Prefs::SetInt("DressFirstTime", 1);
    Open("Play");
    sandbox.Step();
    for (const char* variant : {"Orange", "Black", "OrangeOfPet1"}) {
        // With a null shownVariant the && stops before the string comparison, and all three
        // variants are expected to be off.
        const bool shown = c.shownVariant && std::string(variant) == c.shownVariant;
        EXPECT_EQ(Find(std::string("Cat/Skins/") + variant)->activeSelf(), shown) << variant;
    }
    auto* renderer = Find("Cat/Model")->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer->sharedMaterial(), nullptr);
    EXPECT_EQ(renderer->sharedMaterial()->assetPath(), c.material);
}

// Orange and OrangeOfPet1 share id 0 but expect different materials, so picking a variant by id
// alone fails on the material too. Skin 1 of pet 1 has no variant, so the fur must stay.
INSTANTIATE_TEST_SUITE_P(
    Cases, DressupSkinTest,
    ::testing::Values(SkinCase{"Pet0Skin0", 0, 0, "Orange", "materials/skin_orange"},
                      SkinCase{"Pet0Skin1", 0, 1, "Black", "materials/skin_black"},
                      SkinCase{"Pet1Skin1HasNoVariant", 1, 1, nullptr, "materials/fur"},
                      SkinCase{"Pet1Skin0", 1, 0, "OrangeOfPet1", "materials/skin_black"}),
    [](const ::testing::TestParamInfo<SkinCase>& info) { return std::string(info.param.name); });

}  // namespace
