// Opening the preference store on any file: a store comes back (moved aside, fresh or in memory),
// reads and writes work, and a commit never crashes.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "FuzzSupport.h"
#include "engine/core/Diagnostics.h"
#include "engine/prefs/PrefsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::SetDiagnosticsSink([](bool, std::string_view) {});
    auto dir = fuzz::Scratch() / "prefs";
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir);
    fuzz::Write(dir / "prefs.db", data, size);
    auto store = engine::PrefsStore::OpenFile(dir / "prefs.db");
    if (!store) __builtin_trap();
    store->GetInt("level");
    store->GetString("name");
    store->SetInt("fuzz", 1);
    store->SetString("fuzz.text", "x");
    store->Commit();
    if (store->GetInt("fuzz") != 1) __builtin_trap();
    return 0;
}
