/*
 * Tests the character manager through its events: which character is selected, loaded for preview
 * or unlocked, and which add-ons it wears. Boot() starts a fresh app on the fixture roster,
 * optionally with changed assets or a given stored text, and Restart() carries the stored text
 * over. After raising events, the tests compare three views that must agree: the manager's
 * getters, the flags on the assets, and the roster saved as JSON, which Stored() parses.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/data/KvJsonHelper.h"
#include "framework/characters/KvCharacterManagerEvent.h"
#include "framework/characters/KvCharacterSavableData.h"
#include "tests/framework/RecordLog.h"
#include "tests/framework/characters/CharacterKit.h"

namespace {

using kvtest::CharacterKit;
using Kind = KvCharacterManagerEvents;

// Parses the saved text anew on each call, so a list taken before an event does not show what the
// event changed.
std::vector<KvCharacterSavableData> Stored() {
    return KvJsonHelper::FromJson<KvCharacterSavableData>(KvCharacterManager::CharactersData());
}

// Returns a pointer into the given list, valid only while that list lives, or null when no record
// has the id. With duplicate ids the first record is returned.
const KvCharacterSavableData* StoredCharacter(const std::vector<KvCharacterSavableData>& stored, int id) {
    for (const auto& record : stored) {
        if (record.Id == id) return &record;
    }
    return nullptr;
}

// An id alone is not enough, because ids are matched together with the type. The result points
// into the record and is null when nothing matches.
const KvSavableCharacterAddon* StoredAddon(const KvCharacterSavableData& record, int id,
                                           KvCharacterAddonsType type) {
    for (const auto& addon : record.addons) {
        if (addon.Id == id && addon.AddonType == type) return &addon;
    }
    return nullptr;
}

// Each test gets its own kit, and no engine runs until the test calls Boot.
class KvCharacterManagerTest : public ::testing::Test, public CharacterKit {};

// Compares the whole text, so the order of fields, characters and add-ons is part of the check.
// The universal glasses, id 7, appear under both A and B because add-on flags are stored per
// character. C has no add-ons and stores an empty list.
TEST_F(KvCharacterManagerTest, FreshInstallStoresTheAuthoredFlagsInRosterOrder) {
    KvCharacterManager* manager = Boot();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->charactersData.size(), 3u);
    EXPECT_EQ(manager->charactersData[0].get(), A());
    EXPECT_EQ(manager->charactersData[2].get(), C());
    // Nothing authored selected: the first character is selected and unlocked; the unset add-on slot
    // of A is not stored.
    EXPECT_EQ(KvCharacterManager::CharactersData(),
              R"({"items":[{"Id":1,"IsLocked":false,"IsSelected":true,"addons":[)"
              R"({"Id":1,"AddonType":4,"IsLocked":false,"IsSelected":true},)"
              R"({"Id":2,"AddonType":4,"IsLocked":true,"IsSelected":false},)"
              R"({"Id":7,"AddonType":5,"IsLocked":true,"IsSelected":false}]},)"
              R"({"Id":2,"IsLocked":true,"IsSelected":false,"addons":[)"
              R"({"Id":7,"AddonType":5,"IsLocked":true,"IsSelected":false},)"
              R"({"Id":1,"AddonType":4,"IsLocked":true,"IsSelected":false}]},)"
              R"({"Id":3,"IsLocked":true,"IsSelected":false,"addons":[]}]})");
}

// Covers authored assets that break the rule of one selected character. The first selected one in
// roster order wins, and with none selected the first character is taken: A and C selected gives
// id 1, B and C gives id 2. B is authored locked, so winning must also unlock it.
TEST_F(KvCharacterManagerTest, ExactlyOneSelectedCharacterAndItIsUnlocked) {
    struct Case {
        const char* name;
        // Indexed in roster order, one flag per character.
        std::vector<bool> authoredSelected;  // A, B, C
        int expectedId;
    };
    for (const Case& c : {Case{"none selected", {false, false, false}, 1},
                          Case{"B selected while locked", {false, true, false}, 2},
                          Case{"A and C selected", {true, false, true}, 1},
                          Case{"B and C selected", {false, true, true}, 2}}) {
        // The tweak runs inside Boot, after the assets are available and before the manager is
        // created, so the manager sees these flags as authored. Capturing by reference is fine
        // because Boot calls it before returning.
        KvCharacterManager* manager = Boot([&] {
            A()->SetIsSelected(c.authoredSelected[0]);
            B()->SetIsSelected(c.authoredSelected[1]);
            C()->SetIsSelected(c.authoredSelected[2]);
        });
        ASSERT_NE(manager->SelectedPlayerData(), nullptr) << c.name;
        EXPECT_EQ(manager->SelectedPlayerData()->Id(), c.expectedId) << c.name;
        EXPECT_FALSE(manager->SelectedPlayerData()->IsLocked()) << c.name;
        // Counts in the saved text rather than on the assets, so a second selected flag left in
        // storage would be found.
        int selected = 0;
        for (const KvCharacterSavableData& record : Stored()) {
            if (!record.IsSelected) continue;
            ++selected;
            EXPECT_EQ(record.Id, c.expectedId) << c.name;
            EXPECT_FALSE(record.IsLocked) << c.name;
        }
        EXPECT_EQ(selected, 1) << c.name;
    }
}

TEST_F(KvCharacterManagerTest, UnlockedAddonSurvivesARestartMatchedByIdAndType) {
    Boot();
    // False asks for the unlock alone, so Hat1 stays the worn hat, as checked after the restart.
    KvCharacterManagerEvent::UnlockAddon(Addon("Hat2"), false);
    EXPECT_FALSE(Addon("Hat2")->IsLocked());
    // Restart replaces the whole sandbox and passes only the stored text on, so an unlocked Hat2
    // afterwards must come from that text. Add-ons are looked up again by name instead of keeping
    // pointers across it.
    Restart();
    EXPECT_FALSE(Addon("Hat2")->IsLocked());
    EXPECT_FALSE(Addon("Hat1")->IsLocked());
    EXPECT_TRUE(Addon("Hat1")->IsSelected());
    EXPECT_FALSE(Addon("Hat2")->IsSelected());
    // B's own hat shares id 1 with A's hat 1 but not the owner: it keeps its own stored flags.
    EXPECT_TRUE(Addon("Hat3")->IsLocked());
}

// The stored text has a record for an unknown character 99 and one for B. B's second add-on entry
// has id 1 with type 5, but B's add-on of type 5 has id 7 and its id 1 is a hat of type 4, so that
// entry matches nothing.
TEST_F(KvCharacterManagerTest, StoredFlagsOverrideTheAssetsAndUnknownIdsAreDropped) {
    const std::string stored =
        R"({"items":[{"Id":99,"IsLocked":false,"IsSelected":false,"addons":[]},)"
        R"({"Id":2,"IsLocked":false,"IsSelected":true,"addons":[{"Id":1,"AddonType":4,"IsLocked":false,"IsSelected":true},)"
        R"({"Id":1,"AddonType":5,"IsLocked":false,"IsSelected":true}]}]})";
    KvCharacterManager* manager = Boot({}, &stored);
    EXPECT_EQ(manager->SelectedPlayerData(), B());
    EXPECT_TRUE(A()->IsLocked() == false && !A()->IsSelected());
    // Matched by id and type: B's hat, not the glasses of id 7.
    EXPECT_FALSE(Addon("Hat3")->IsLocked());
    // Had the add-ons been matched by id alone, the glasses entry with id 1 would have been
    // applied to this hat too.
    EXPECT_TRUE(Addon("Hat3")->IsSelected());
    EXPECT_TRUE(Addon("Glasses")->IsLocked());
    // C has no stored record and keeps its authored flags.
    EXPECT_TRUE(C()->IsLocked());
    const auto records = Stored();
    // The roster is written back in full: record 99 is gone, and A and C have gained records.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(StoredCharacter(records, 99), nullptr);
}

// The first record selects C and the second deselects it. Applying both in order leaves nobody
// selected, so the choice falls back to A; stopping at the first match would have selected C.
TEST_F(KvCharacterManagerTest, SeveralRecordsForOneIdAllApplyTheLastWinning) {
    const std::string stored = R"({"items":[{"Id":3,"IsLocked":false,"IsSelected":true,"addons":[]},)"
                               R"({"Id":3,"IsLocked":false,"IsSelected":false,"addons":[]}]})";
    KvCharacterManager* manager = Boot({}, &stored);
    EXPECT_FALSE(C()->IsLocked());
    EXPECT_FALSE(C()->IsSelected());
    EXPECT_EQ(manager->SelectedPlayerData(), A());
}

// The texts fail in different ways: no JSON at all, items that is not an array, items missing, an
// array at the top level, and an id of the wrong type. Each must give the same result as a fresh
// install.
TEST_F(KvCharacterManagerTest, UnreadableStoredTextReadsAsAbsent) {
    for (const std::string stored : {"not json at all", R"({"items": 5})", R"({"other": []})", R"([1, 2])",
                                     R"({"items":[{"Id":"two"}]})"}) {
        KvCharacterManager* manager = Boot({}, &stored);
        EXPECT_EQ(manager->SelectedPlayerData(), A()) << stored;
        EXPECT_TRUE(B()->IsLocked()) << stored;
        const auto records = Stored();
        // Three records show that the bad text was replaced by a full roster and not left in
        // place.
        ASSERT_EQ(records.size(), 3u) << stored << " -> " << KvCharacterManager::CharactersData();
    }
}

TEST_F(KvCharacterManagerTest, SelectWithoutACharacterActsOnTheLastOneTheRecordCarried) {
    // C is locked in a fresh install, so it is unlocked on the asset before the manager reads it.
    KvCharacterManager* manager = Boot([] { C()->SetIsLocked(false); });
    KvCharacterManagerEvent::LoadCharacter(C(), false);
    EXPECT_EQ(manager->LoadedCharacterData(), C());
    EXPECT_EQ(manager->SelectedPlayerData(), A());
    // No character is passed here; the event record still carries C from the load above.
    KvCharacterManagerEvent::SelectCharacter();
    EXPECT_EQ(manager->SelectedPlayerData(), C());
    const auto records = Stored();
    EXPECT_TRUE(StoredCharacter(records, 3)->IsSelected);
    EXPECT_FALSE(StoredCharacter(records, 1)->IsSelected);
}

TEST_F(KvCharacterManagerTest, SelectWithNothingLoadedOrWrittenDoesNothing) {
    KvCharacterManager* manager = Boot();
    // Kept as text, so that any change to the saved roster shows up, not just one to the
    // selection.
    const std::string before = KvCharacterManager::CharactersData();
    kvtest::RecordLog<KvCharacterManagerEvent> log;
    // Only when no earlier raise in this process wrote a character into the record.
    KvCharacterManagerEvent::SelectCharacter();
    EXPECT_EQ(KvCharacterManager::CharactersData(), before);
    EXPECT_EQ(manager->SelectedPlayerData(), A());
    // The log holds only the request itself. A RefreshUI would have been recorded as well, so
    // nothing was announced.
    ASSERT_EQ(log.records.size(), 1u);
    EXPECT_EQ(log.records[0].Event, Kind::SelectCharacter);
}

// Loading and selecting are separate: a locked B is previewed while A stays selected, even with
// auto-select on. Unlocking B with false does not select it afterwards either; it takes another
// load with auto-select.
TEST_F(KvCharacterManagerTest, LoadingWithAutoSelectSelectsOnlyUnlockedCharacters) {
    KvCharacterManager* manager = Boot();
    KvCharacterManagerEvent::LoadCharacter(B(), true);
    EXPECT_EQ(manager->LoadedCharacterData(), B());
    EXPECT_EQ(manager->SelectedPlayerData(), A());
    KvCharacterManagerEvent::UnlockCharacter(B(), false);
    EXPECT_FALSE(B()->IsLocked());
    EXPECT_EQ(manager->SelectedPlayerData(), A());
    KvCharacterManagerEvent::LoadCharacter(B(), true);
    EXPECT_EQ(manager->SelectedPlayerData(), B());
}

TEST_F(KvCharacterManagerTest, UnlockingWithSelectionSelectsTheCharacter) {
    KvCharacterManager* manager = Boot();
    kvtest::RecordLog<KvCharacterManagerEvent> log;
    // C was not loaded beforehand, so the checks below also show that unlocking with selection
    // makes it the loaded character.
    KvCharacterManagerEvent::UnlockCharacter(C(), true);
    EXPECT_FALSE(C()->IsLocked());
    EXPECT_EQ(manager->SelectedPlayerData(), C());
    EXPECT_EQ(manager->LoadedCharacterData(), C());
    // The temporary list lives until the end of the full expression, long enough to read the flag
    // through the pointer.
    EXPECT_TRUE(StoredCharacter(Stored(), 3)->IsSelected);
    // The refresh comes last, so listeners that redraw on it find the new selection in place.
    EXPECT_EQ(log.records.back().Event, Kind::RefreshUI);
}

// The glasses are one asset, but each character listing them has its own stored entry. Both
// entries must change, or the saved roster would disagree with the asset.
TEST_F(KvCharacterManagerTest, UniversalAddonIsUnlockedForEveryCharacterListingIt) {
    Boot();
    KvCharacterManagerEvent::UnlockAddon(Addon("Glasses"), false);
    const auto records = Stored();
    EXPECT_FALSE(StoredAddon(*StoredCharacter(records, 1), 7, KvCharacterAddonsType::Glasses)->IsLocked);
    EXPECT_FALSE(StoredAddon(*StoredCharacter(records, 2), 7, KvCharacterAddonsType::Glasses)->IsLocked);
}

// Hat3 belongs to B and Hat2 to A. No character is loaded, so the unlock finds its owner without a
// preview.
TEST_F(KvCharacterManagerTest, OwnAddonIsUnlockedOnItsOwnCharacterOnly) {
    Boot();
    KvCharacterManagerEvent::UnlockAddon(Addon("Hat3"), false);
    EXPECT_FALSE(Addon("Hat3")->IsLocked());
    EXPECT_TRUE(Addon("Hat2")->IsLocked());
}

// A starts out wearing Hat1. Previewing Hat2 and then unlocking it with selection must move the
// worn flag over, on the assets and in the saved text.
TEST_F(KvCharacterManagerTest, SelectingAnAddonTakesOffTheOthersOfItsType) {
    KvCharacterManager* manager = Boot();
    KvCharacterManagerEvent::LoadCharacter(A(), false);
    KvCharacterManagerEvent::LoadAddon(Addon("Hat2"), true);
    // Locked: previewed, not worn.
    EXPECT_EQ(manager->LoadedCharacterAddon(), Addon("Hat2"));
    EXPECT_FALSE(Addon("Hat2")->IsSelected());
    // Names no add-on, so it acts on Hat2, which was previewed just before; true asks for it to be
    // worn as well.
    KvCharacterManagerEvent::UnlockAddon(true);
    EXPECT_TRUE(Addon("Hat2")->IsSelected());
    EXPECT_FALSE(Addon("Hat1")->IsSelected());
    EXPECT_FALSE(Addon("Glasses")->IsSelected());
    EXPECT_TRUE(StoredAddon(*StoredCharacter(Stored(), 1), 2, KvCharacterAddonsType::Hat)->IsSelected);
}

// Tries the selection twice: first with no character loaded, then with C, which has no add-ons.
// Both must leave the hat's flag and the saved text as they were.
TEST_F(KvCharacterManagerTest, AddonSelectionNeedsALoadedCharacterWithThatType) {
    Boot();
    const std::string before = KvCharacterManager::CharactersData();
    KvCharacterManagerEvent::SelectAddon(Addon("Hat2"));
    EXPECT_FALSE(Addon("Hat2")->IsSelected());
    KvCharacterManagerEvent::LoadCharacter(C(), false);
    KvCharacterManagerEvent::SelectAddon(Addon("Hat2"));
    EXPECT_FALSE(Addon("Hat2")->IsSelected());
    EXPECT_EQ(KvCharacterManager::CharactersData(), before);
}

// B's only own hat, Hat3, starts locked and unworn. Opening the hat type makes it the previewed
// add-on and also wears and unlocks it, even though the second argument is false.
TEST_F(KvCharacterManagerTest, OpeningATypeWithNothingWornWearsAndUnlocksTheFirst) {
    KvCharacterManager* manager = Boot();
    KvCharacterManagerEvent::LoadCharacter(B(), false);
    KvCharacterManagerEvent::LoadAddonData(KvCharacterAddonsType::Hat, false);
    EXPECT_EQ(manager->LoadedCharacterAddon(), Addon("Hat3"));
    EXPECT_TRUE(Addon("Hat3")->IsSelected());
    EXPECT_FALSE(Addon("Hat3")->IsLocked());
    const auto records = Stored();
    const auto* stored = StoredAddon(*StoredCharacter(records, 2), 1, KvCharacterAddonsType::Hat);
    EXPECT_TRUE(stored->IsSelected);
    EXPECT_FALSE(stored->IsLocked);
    // A type the character has worn already is only previewed.
    KvCharacterManagerEvent::LoadCharacter(A(), false);
    KvCharacterManagerEvent::LoadAddonData(KvCharacterAddonsType::Hat, false);
    // A already wears Hat1, so that hat is the one previewed, not merely the first in the list.
    EXPECT_EQ(manager->LoadedCharacterAddon(), Addon("Hat1"));
    // A type the character lacks changes nothing.
    KvCharacterManagerEvent::LoadCharacter(C(), false);
    KvCharacterManagerEvent::LoadAddonData(KvCharacterAddonsType::Hat, false);
    // Still Hat1 from A's preview: loading C does not clear the previewed add-on, and the request
    // for a type C lacks leaves it alone.
    EXPECT_EQ(manager->LoadedCharacterAddon(), Addon("Hat1"));
}

// Asks the manager about the preview before and after A and Hat1 are loaded. IsLoaded answers for
// a character, an add-on or a type, while the availability queries look at everything A lists:
// glasses count although they are not previewed, shoes and B's Hat3 do not.
TEST_F(KvCharacterManagerTest, QueriesOnThePreview) {
    KvCharacterManager* manager = Boot();
    EXPECT_FALSE(manager->IsAvailableInLoadedCharacter(KvCharacterAddonsType::Hat));
    KvCharacterManagerEvent::LoadCharacter(A(), false);
    KvCharacterManagerEvent::LoadAddon(Addon("Hat1"), false);
    EXPECT_TRUE(manager->IsLoaded(A()));
    EXPECT_FALSE(manager->IsLoaded(B()));
    EXPECT_TRUE(manager->IsLoaded(Addon("Hat1")));
    EXPECT_TRUE(manager->IsLoaded(KvCharacterAddonsType::Hat));
    EXPECT_FALSE(manager->IsLoaded(KvCharacterAddonsType::Glasses));
    EXPECT_TRUE(manager->IsAvailableInLoadedCharacter(KvCharacterAddonsType::Glasses));
    EXPECT_FALSE(manager->IsAvailableInLoadedCharacter(KvCharacterAddonsType::Shoes));
    EXPECT_TRUE(manager->IsAvailableInLoadedCharacter(Addon("Hat2")));
    EXPECT_FALSE(manager->IsAvailableInLoadedCharacter(Addon("Hat3")));
    EXPECT_TRUE(manager->IsSelectedInLoadedCharacter(Addon("Hat1")));
    EXPECT_FALSE(manager->IsSelectedInLoadedCharacter(Addon("Hat2")));
    EXPECT_EQ(manager->GetCharacterData(2), B());
    // An unknown id gives null, so callers have to check the result.
    EXPECT_EQ(manager->GetCharacterData(42), nullptr);
    // Authored both ways: the add-on names its owner, which lists it.
    EXPECT_EQ(Addon("Hat3")->Character(), B());
    EXPECT_EQ(Addon("Hat1")->Character(), A());
}

// Uses its own sandbox instead of Boot, because the manager needs a path that holds no characters.
TEST_F(KvCharacterManagerTest, EmptyRosterStoresAndAnnouncesNothing) {
    engine::test::Sandbox emptySandbox;  // the shipped assets hold no characters in a folder of this name
    kvtest::RecordLog<KvCharacterManagerEvent> log;
    engine::SceneObject* holder = emptySandbox.Create("Characters");
    // The holder is inactive while the component is added, so the path can be set before the
    // manager starts up. Activating it then triggers the roster load from the empty folder.
    holder->SetActive(false);
    auto* manager = holder->AddComponent<KvCharacterManager>();
    manager->charactersDataPath = "NoSuchFolder/";
    holder->SetActive(true);
    EXPECT_TRUE(manager->charactersData.empty());
    EXPECT_FALSE(engine::Prefs::HasKey("KvAllCharactersData"));
    EXPECT_TRUE(log.records.empty());
    // An explicit null character must not make the manager write an empty roster either.
    KvCharacterManagerEvent::SelectCharacter(nullptr);
    EXPECT_FALSE(engine::Prefs::HasKey("KvAllCharactersData"));
}

// The second manager loads the roster like the first, but Instance() keeps pointing at the first,
// and only that one reacts to events. The copy is gone after two steps.
TEST_F(KvCharacterManagerTest, ASecondCopyRewritesTheRosterButHandlesNoRequests) {
    KvCharacterManager* manager = Boot();
    // Held through a Ref because the object is destroyed during the test, and the Ref turns false
    // when that happens. A raw pointer could not show it.
    engine::Ref<engine::SceneObject> other(sandbox->Create("Second"));
    auto* copy = other->AddComponent<KvCharacterManager>();
    EXPECT_EQ(KvCharacterManager::Instance(), manager);
    EXPECT_EQ(copy->charactersData.size(), 3u);
    // Created after the copy, so events raised while the copy started up are not counted.
    kvtest::RecordLog<KvCharacterManagerEvent> log;
    KvCharacterManagerEvent::LoadCharacter(B(), false);
    EXPECT_EQ(copy->LoadedCharacterData(), nullptr);
    EXPECT_EQ(manager->LoadedCharacterData(), B());
    // One RefreshUI answers the load: the copy stayed silent.
    int refreshes = 0;
    // Each comparison adds 0 or 1, so this counts the RefreshUI events among all the recorded
    // ones.
    for (const auto& r : log.records) refreshes += r.Event == Kind::RefreshUI;
    EXPECT_EQ(refreshes, 1);
    // Gives the engine time to carry out the destruction. The copy pointer must not be used from
    // here on.
    sandbox->Step(2);
    EXPECT_FALSE(other);
}

}  // namespace
