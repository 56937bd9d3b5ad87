/*
 * Exercises the player's saved values: what an empty store reads as, which key each setter writes,
 * and when listeners hear about a change. Tests mostly write through PlayerPrefManager or
 * GlobalData and read back through Prefs, or go the other way, so each direction is checked
 * against the raw store. Small probes subscribe to the currency lists or to LevelEvent and record
 * what they are told, in order. The fixture relies on its Sandbox for an empty store and clears
 * the static currency lists after each test, because probes live only as long as a test body.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/KvEventManager.h"
#include "engine/prefs/Prefs.h"
#include "services/economy/CurrencyEventManagers.h"
#include "services/economy/GlobalData.h"
#include "services/economy/LevelEvent.h"
#include "services/economy/PlayerPrefManager.h"
#include "support/Sandbox.h"

namespace {

using engine::Prefs;
using Korvane::Tools::Events::IKvEventListener;
using Korvane::Tools::Events::KvEventManager;

// Listens for exactly as long as it exists: KvEventManager is handed the raw this pointer, so the
// destructor has to take it back before the probe's memory goes. Records are kept in the order
// they were raised, which lets a test address them by index.
struct LevelProbe : IKvEventListener<LevelEvent> {
    LevelProbe() { KvEventManager::AddListener<LevelEvent>(this); }
    ~LevelProbe() override { KvEventManager::RemoveListener<LevelEvent>(this); }
    void OnKvEvent(LevelEvent e) override { seen.push_back(e); }
    std::vector<LevelEvent> seen;
};

// Records what a currency list told it, and what the store held at that moment.
struct BalanceProbe {
    void OnUpdate(int amount) {
        amounts.push_back(amount);
        // Reading the balance from inside the callback is what tells "store, then notify" from
        // "notify, then store". With the second order, a first SetCurrencyFish(150) on an empty
        // store would record 0 here.
        storedAtCall.push_back(PlayerPrefManager::CurrencyFish());
    }
    std::vector<int> amounts;
    std::vector<int> storedAtCall;
};

class PlayerPrefManagerTest : public ::testing::Test {
protected:
    // Both lists are static and outlive the test, while the probes added to them are locals that
    // are already gone when this runs. An entry left behind would make a later balance change call
    // into a dead object.
    void TearDown() override {
        FishCurrencyEventManager::OnFishCurrencyUpdate.Clear();
        CoinCurrencyEventManager::OnCoinCurrencyUpdate.Clear();
    }
    engine::test::Sandbox sandbox;
};

TEST_F(PlayerPrefManagerTest, FreshInstallReadsTheDefaults) {
    EXPECT_EQ(PlayerPrefManager::CurrencyFish(), 0);
    EXPECT_EQ(PlayerPrefManager::CurrencyCoin(), 0);
    EXPECT_EQ(PlayerPrefManager::Level(), 1);
    EXPECT_EQ(PlayerPrefManager::LevelProgress(), 0.0f);
    EXPECT_EQ(PlayerPrefManager::RateUsValue(), 0);
    EXPECT_EQ(PlayerPrefManager::ItemId(), 0);
    // Runs through None (0) to TvChannelOn (10). With the flag false, the last argument, 1, must
    // be ignored, so the answer stays 0.
    for (int t = 0; t <= 10; ++t)
        EXPECT_EQ(PlayerPrefManager::TaskStatus(static_cast<TaskIds>(t), false, 1), 0);
    EXPECT_EQ(PlayerPrefManager::CurrentActiveItem(0, 4, 0, false, 2), 0);
    EXPECT_EQ(PlayerPrefManager::CurrentDogStatus(1, false, 1), 0);
    // Item 0 counts as unlocked with nothing stored; item 1 needs a record.
    EXPECT_TRUE(PlayerPrefManager::IsItemUnlock(0));
    EXPECT_FALSE(PlayerPrefManager::IsItemUnlock(1));
    EXPECT_EQ(GlobalData::showInterOnClosePanel(), 0);
    EXPECT_EQ(GlobalData::AdsDisabled(), 0);
    // Reads never write.
    EXPECT_FALSE(Prefs::HasKey("TaskStatusKeyBalloonPop"));
    // Level() answered 1 above, so a missing key here shows that the 1 is a fallback of the read
    // and not a saved value.
    EXPECT_FALSE(Prefs::HasKey("LevelKey"));
}

TEST_F(PlayerPrefManagerTest, ValuesLandUnderTheirExactKeys) {
    struct Case {
        const char* key;
        // Captureless lambdas convert to plain function pointers, so setters with different
        // signatures fit in one table.
        void (*write)();
        int expected;
    };
    // The keys are written out literally because saved data depends on them: a changed spelling
    // would leave existing values unread. For CurrentActiveItem the three numbers are run
    // together, so 0, 4, 0 gives DressupItem040.
    const Case cases[] = {
        {"CurrencyFishKey", [] { PlayerPrefManager::SetCurrencyFish(120); }, 120},
        {"CurrencyCoinKey", [] { PlayerPrefManager::SetCurrencyCoin(7); }, 7},
        {"LevelKey", [] { PlayerPrefManager::SetLevel(4); }, 4},
        {"RateUsKey", [] { PlayerPrefManager::SetRateUsValue(1); }, 1},
        {"ItemIdKey", [] { PlayerPrefManager::SetItemId(3); }, 3},
        {"TaskStatusKeyBalloonPop", [] { PlayerPrefManager::TaskStatus(TaskIds::BalloonPop, true, 1); }, 1},
        {"TaskStatusKeyTvChannelOn", [] { PlayerPrefManager::TaskStatus(TaskIds::TvChannelOn, true, 1); }, 1},
        {"DressupItem040", [] { PlayerPrefManager::CurrentActiveItem(0, 4, 0, true, 2); }, 2},
        {"DogBoughtKey1", [] { PlayerPrefManager::CurrentDogStatus(1, true, 1); }, 1},
        {"Item3", [] { PlayerPrefManager::SetItemUnlock(3); }, 1},
        {"Item0", [] { PlayerPrefManager::SetItemUnlock(0); }, 1},
        {"showInterOnClosePanel", [] { GlobalData::SetShowInterOnClosePanel(1); }, 1},
        {"RemoveAds", [] { GlobalData::SetAdsDisabled(2); }, 2},
    };
    for (const Case& c : cases) {
        c.write();
        // The fallback -99 matches no expected value, so a setter that wrote to another key fails
        // here instead of passing by accident.
        EXPECT_EQ(Prefs::GetInt(c.key, -99), c.expected) << c.key;
    }
    // Kept out of the table because progress is stored as a float. 2.25 has an exact binary form,
    // so comparing with EXPECT_EQ is sound.
    PlayerPrefManager::SetLevelProgress(2.25f);
    EXPECT_EQ(Prefs::GetFloat("LevelProgressKey", -1.0f), 2.25f);
    EXPECT_TRUE(PlayerPrefManager::IsItemUnlock(3));
    // A remote ads-disabled value of 2 is kept as 2.
    EXPECT_EQ(GlobalData::AdsDisabled(), 2);
}

// The bool decides whether the last argument is stored; either way the call returns what the store
// then holds. For PlateBreak: writing 1 gives 1, reading with 0 still gives 1, writing 0 gives 0.
TEST_F(PlayerPrefManagerTest, ReadAfterOptionalWrite) {
    EXPECT_EQ(PlayerPrefManager::TaskStatus(TaskIds::PlateBreak, true, 1), 1);
    EXPECT_EQ(PlayerPrefManager::TaskStatus(TaskIds::PlateBreak, false, 0), 1) << "a read never writes";
    EXPECT_EQ(PlayerPrefManager::TaskStatus(TaskIds::PlateBreak, true, 0), 0) << "set 0 clears it";
    EXPECT_EQ(PlayerPrefManager::CurrentActiveItem(0, 4, 0, true, 2), 2);
    EXPECT_EQ(PlayerPrefManager::CurrentActiveItem(0, 4, 0, false, 0), 2);
    EXPECT_EQ(PlayerPrefManager::CurrentDogStatus(2, true, 1), 1);
    EXPECT_EQ(PlayerPrefManager::CurrentDogStatus(2, false, 0), 1);
}

TEST_F(PlayerPrefManagerTest, OnlyAStoredOneUnlocksAShopItem) {
    // Goes straight to the store, since SetItemUnlock would save 1. The 2 shows that the check
    // compares with 1 and does not accept just any non-zero value.
    Prefs::SetInt("Item5", 2);
    EXPECT_FALSE(PlayerPrefManager::IsItemUnlock(5));
    Prefs::SetInt("Item0", 0);
    EXPECT_TRUE(PlayerPrefManager::IsItemUnlock(0)) << "item 0 never reads the store";
}

TEST_F(PlayerPrefManagerTest, BalanceIsStoredBeforeTheListIsCalled) {
    BalanceProbe probe;
    // An entry is an object pointer paired with a member function; Remove below finds it again by
    // an equal pair.
    FishCurrencyEventManager::OnFishCurrencyUpdate.Add({&probe, &BalanceProbe::OnUpdate});
    PlayerPrefManager::SetCurrencyFish(150);
    PlayerPrefManager::SetCurrencyFish(150);
    EXPECT_EQ(probe.amounts, (std::vector<int>{150, 150})) << "the same balance notifies again";
    EXPECT_EQ(probe.storedAtCall, (std::vector<int>{150, 150}));
    // Coins go to their own list only.
    PlayerPrefManager::SetCurrencyCoin(9);
    EXPECT_EQ(probe.amounts.size(), 2u);
    // No clamping.
    PlayerPrefManager::SetCurrencyFish(-5);
    EXPECT_EQ(PlayerPrefManager::CurrencyFish(), -5);
    FishCurrencyEventManager::OnFishCurrencyUpdate.Remove({&probe, &BalanceProbe::OnUpdate});
    PlayerPrefManager::SetCurrencyFish(1);
    // The three calls are 150, 150 and -5. The final 1 came after Remove, so it is stored but not
    // heard.
    EXPECT_EQ(probe.amounts.size(), 3u);
    EXPECT_EQ(PlayerPrefManager::CurrencyFish(), 1);
}

TEST_F(PlayerPrefManagerTest, AFailingListenerReachesTheAssignerAfterTheStore) {
    struct Thrower {
        void OnUpdate(int) { throw std::runtime_error("listener failed"); }
    } thrower;
    BalanceProbe later;
    FishCurrencyEventManager::OnFishCurrencyUpdate.Add({&thrower, &Thrower::OnUpdate});
    // Added second on purpose: listeners are called in the order they were added, so the throw
    // happens before this one gets its turn.
    FishCurrencyEventManager::OnFishCurrencyUpdate.Add({&later, &BalanceProbe::OnUpdate});
    // The exception travels through the setter to its caller, yet the new balance stays saved. A
    // caller that catches it must not assume the change was undone.
    EXPECT_THROW(PlayerPrefManager::SetCurrencyFish(30), std::runtime_error);
    EXPECT_EQ(PlayerPrefManager::CurrencyFish(), 30);
    EXPECT_TRUE(later.amounts.empty()) << "the rest of the list is skipped";
}

TEST_F(PlayerPrefManagerTest, FireCoinUpdateTellsTheStoredBalance) {
    struct CoinProbe {
        void OnUpdate(int amount) { amounts.push_back(amount); }
        std::vector<int> amounts;
    } probe;
    CoinCurrencyEventManager::OnCoinCurrencyUpdate.Add({&probe, &CoinProbe::OnUpdate});
    // Writing the key directly notifies nobody, so the single 42 recorded below can only come from
    // FireCoinUpdate reading the store.
    Prefs::SetInt("CurrencyCoinKey", 42);
    CoinCurrencyEventManager{}.FireCoinUpdate();
    EXPECT_EQ(probe.amounts, std::vector<int>{42});
}

TEST_F(PlayerPrefManagerTest, LevelSettersRaiseTheirRecordEveryTime) {
    LevelProbe probe;
    // Progress goes first so that the level records that follow have a non-default progress to
    // carry along.
    PlayerPrefManager::SetLevelProgress(0.5f);
    PlayerPrefManager::SetLevel(2);
    PlayerPrefManager::SetLevel(2);
    // An ASSERT, because the lines below index into the vector and would run past its end if a
    // record were missing. The repeated SetLevel(2) accounts for the third one.
    ASSERT_EQ(probe.seen.size(), 3u);
    EXPECT_EQ(probe.seen[0].Event, LevelEvents::OnUpdateLevelProgress);
    EXPECT_EQ(probe.seen[0].LevelProgressValue, 0.5f);
    EXPECT_EQ(probe.seen[1].Event, LevelEvents::OnUpdateLevel);
    EXPECT_EQ(probe.seen[1].LevelValue, 2);
    // The level raise carries the progress of the previous progress raise.
    EXPECT_EQ(probe.seen[1].LevelProgressValue, 0.5f);
    EXPECT_EQ(probe.seen[2].LevelValue, 2);
}

TEST(TaskIdsTest, ValueNamesAreSpelledForTheStoredKeys) {
    // The position in this list is the enum's numeric value, so the order matters as much as the
    // spelling. Each name becomes part of a stored key, and renaming one would cut players off
    // from their saved task.
    const std::vector<std::string> names{"None",        "BalloonPop",     "BookDrop",   "PaintingTouch",
                                         "FridgeClimb", "BottleBreak",    "PillowDrop", "PlateBreak",
                                         "DartPlay",    "BasketBallPlay", "TvChannelOn"};
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(TaskIdsName(static_cast<TaskIds>(i)), names[i]);
    // A value without a name falls back to its decimal digits.
    EXPECT_EQ(TaskIdsName(static_cast<TaskIds>(42)), "42");
    EXPECT_EQ(PlayerPrefManager::TaskStatusKeyFor(TaskIds::BalloonPop), "TaskStatusKeyBalloonPop");
}

}  // namespace
