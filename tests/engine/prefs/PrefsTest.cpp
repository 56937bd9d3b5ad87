/*
 * Checks that the static Prefs calls reach whichever store is current, and that with none set,
 * reads return defaults and calls are logged.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"

namespace engine {
namespace {

class PrefsFacade : public ::testing::Test {
protected:
    // store_ is built by its member initialiser before this body runs, so the pointer is valid
    // here.
    PrefsFacade() { Prefs::SetCurrent(store_.get()); }
    // This body runs before store_ is destroyed, so Prefs is never left pointing at a freed store.
    ~PrefsFacade() override { Prefs::SetCurrent(nullptr); }
    std::unique_ptr<PrefsStore> store_ = PrefsStore::InMemory();
};

TEST_F(PrefsFacade, ForwardsToTheCurrentStore) {
    Prefs::SetInt("CurrencyFishKey", 120);
    Prefs::SetFloat("LevelProgressKey", 1.5f);
    Prefs::SetString("KvUserData", "{}");
    EXPECT_EQ(store_->GetInt("CurrencyFishKey"), 120);
    EXPECT_EQ(Prefs::GetInt("LevelKey", 1), 1);
    EXPECT_EQ(Prefs::GetFloat("LevelProgressKey"), 1.5f);
    // The key holds the float 1.5; an int read gives 0, not a truncated 1.
    EXPECT_EQ(Prefs::GetInt("LevelProgressKey"), 0);
    EXPECT_EQ(Prefs::GetString("KvUserData"), "{}");
    EXPECT_EQ(Prefs::GetString("missing"), "");
    EXPECT_TRUE(Prefs::HasKey("KvUserData"));
    Prefs::DeleteKey("KvUserData");
    EXPECT_FALSE(Prefs::HasKey("KvUserData"));
    EXPECT_TRUE(store_->HasPendingChanges());
    Prefs::Save();
    EXPECT_FALSE(store_->HasPendingChanges());
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("CurrencyFishKey"));
}

TEST(PrefsWithoutStore, ReadsDefaultsAndLogsEachCall) {
    ASSERT_EQ(Prefs::current(), nullptr);
    Log::Capture capture;
    Prefs::SetInt("k", 1);
    EXPECT_EQ(Prefs::GetInt("k", 4), 4);
    EXPECT_FALSE(Prefs::HasKey("k"));
    // One line each for SetInt, GetInt and HasKey.
    EXPECT_EQ(capture.Count("no preference store"), 3u);
}

}  // namespace
}  // namespace engine
