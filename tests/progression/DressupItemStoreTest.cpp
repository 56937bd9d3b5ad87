#include <gtest/gtest.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "progression/dressup/DressupItemStore.h"
#include "support/Sandbox.h"

namespace {

struct KeyCase {
    int pet;
    int type;
    int id;
    const char* key;  // nullptr: refused
};

class DressupItemStoreTest : public ::testing::TestWithParam<KeyCase> {
protected:
    engine::test::Sandbox sandbox;
};

// Single digits keep the stored form; anything that could share a key with another item is refused
// on write and reads as locked.
TEST_P(DressupItemStoreTest, StoresOnlyKeysThatNameOneItem) {
    const KeyCase& c = GetParam();
    engine::Log::Capture log;
    const bool stored = DressupItemStore::SetState(c.pet, c.type, c.id, 2);
    EXPECT_EQ(stored, c.key != nullptr);
    if (c.key) {
        EXPECT_EQ(engine::Prefs::GetInt(c.key), 2);
        EXPECT_EQ(DressupItemStore::State(c.pet, c.type, c.id), 2);
        EXPECT_EQ(log.Count("refused"), 0u);
        return;
    }
    EXPECT_EQ(DressupItemStore::State(c.pet, c.type, c.id), 0);
    const std::string line = "Dress-up item refused (pet " + std::to_string(c.pet) + ", type " +
                             std::to_string(c.type) + ", item " + std::to_string(c.id) + ")";
    EXPECT_EQ(log.Count(line), 2u) << "the write and the read";
}

INSTANTIATE_TEST_SUITE_P(Cases, DressupItemStoreTest,
                         ::testing::Values(KeyCase{0, 4, 0, "DressupItem040"}, KeyCase{9, 5, 9, "DressupItem959"},
                                           KeyCase{1, 1, 10, nullptr}, KeyCase{11, 1, 0, nullptr},
                                           KeyCase{0, 10, 0, nullptr}, KeyCase{-1, 0, 0, nullptr},
                                           KeyCase{0, 0, -1, nullptr}));

// The two items the joined key confuses stay apart: the refused one writes nothing over the other.
TEST(DressupItemStore, ARefusedItemLeavesTheItemItWouldHaveOverwritten) {
    engine::test::Sandbox sandbox;
    engine::Prefs::SetInt("DressupItem1110", 1);
    engine::Log::SetEnabled(false);
    EXPECT_FALSE(DressupItemStore::SetState(11, 1, 0, 2));
    EXPECT_FALSE(DressupItemStore::SetState(1, 1, 10, 2));
    engine::Log::SetEnabled(true);
    EXPECT_EQ(engine::Prefs::GetInt("DressupItem1110"), 1);
}

}  // namespace
