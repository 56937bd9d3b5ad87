/*
 * Checks how KvJsonHelper writes a vector of reflected rows as an object with a single items
 * array, and how it reads one back. Text that can't be read gives an empty vector and a log line,
 * not an exception.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/KvJsonHelper.h"
#include "engine/log/Log.h"

namespace {

struct Row {
    int id = 0;
    std::string name;
    bool owned = false;

    // Compares all three fields, which lets whole vectors be compared after a round trip.
    bool operator==(const Row&) const = default;
    // The expected text below has its members in this order, so reordering the calls could break
    // it.
    static void Reflect(engine::TypeBuilder<Row>& r) {
        r.Field("id", &Row::id).Field("name", &Row::name).Field("owned", &Row::owned);
    }
};

TEST(KvJsonHelper, WrapsTheArrayAsTheOnlyMember) {
    const std::vector<Row> rows = {{1, "cat", true}, {2, "dog", false}};
    const std::string json = KvJsonHelper::ToJson(rows);
    EXPECT_EQ(json, R"({"items":[{"id":1,"name":"cat","owned":true},{"id":2,"name":"dog","owned":false}]})");
    EXPECT_EQ(KvJsonHelper::FromJson<Row>(json), rows);
    EXPECT_EQ(KvJsonHelper::ToJson(std::vector<Row>{}), R"({"items":[]})");
}

TEST(KvJsonHelper, PrettyPrintReadsBackTheSame) {
    const std::vector<Row> rows = {{3, "hat", true}};
    const std::string pretty = KvJsonHelper::ToJson(rows, true);
    // The line break shows that the pretty form was really used.
    EXPECT_NE(pretty.find('\n'), std::string::npos);
    EXPECT_EQ(KvJsonHelper::FromJson<Row>(pretty), rows);
}

// One input text, with the number of rows it must give and whether reading it must log.
struct ReadCase {
    const char* name;
    const char* json;
    size_t count;
    bool logged;
};

class KvJsonHelperReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(KvJsonHelperReadTest, Reads) {
    engine::Log::Capture capture;
    EXPECT_EQ(KvJsonHelper::FromJson<Row>(GetParam().json).size(), GetParam().count);
    EXPECT_EQ(!capture.lines().empty(), GetParam().logged);
}

// Empty text and a missing items member count as no rows and stay silent; broken JSON or an items
// value of 5 logs. An empty {} still makes a row, hence 2 for the partial case.
INSTANTIATE_TEST_SUITE_P(
    Texts, KvJsonHelperReadTest,
    ::testing::Values(ReadCase{"Empty", "", 0, false}, ReadCase{"NoItemsMember", "{}", 0, false},
                      ReadCase{"EmptyItems", R"({"items":[]})", 0, false},
                      ReadCase{"MissingFieldsKeepDefaults", R"({"items":[{"id":4},{}]})", 2, false},
                      ReadCase{"NotJson", "{items:", 0, true},
                      ReadCase{"ItemsNotAnArray", R"({"items":5})", 0, true}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

}  // namespace
