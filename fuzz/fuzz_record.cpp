// The stored-record JSON reader (JsonUtility::FromJson) on a record with every kind of field the
// game stores: numbers, flags, text, lists and nested records.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/JsonUtility.h"

namespace {

struct Item {
    std::string id;
    int count = 0;
    static void Reflect(engine::TypeBuilder<Item>& r) { r.Field("id", &Item::id).Field("count", &Item::count); }
};

struct Record {
    int level = 0;
    float progress = 0.0f;
    bool tutorialDone = false;
    std::string name;
    std::vector<int> unlocked;
    std::vector<std::string> tags;
    std::vector<Item> items;
    Item equipped;
    static void Reflect(engine::TypeBuilder<Record>& r) {
        r.Field("level", &Record::level)
            .Field("progress", &Record::progress)
            .Field("tutorialDone", &Record::tutorialDone)
            .Field("name", &Record::name)
            .Field("unlocked", &Record::unlocked)
            .Field("tags", &Record::tags)
            .Field("items", &Record::items)
            .Field("equipped", &Record::equipped);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::SetDiagnosticsSink([](bool, std::string_view) {});
    std::string text(reinterpret_cast<const char*>(data), size);
    Record r;
    if (engine::JsonUtility::FromJson(text, r)) {
        // What was read writes back and reads again.
        Record again;
        if (!engine::JsonUtility::FromJson(engine::JsonUtility::ToJson(r), again)) __builtin_trap();
    }
    return 0;
}
