// Cost of the end-of-frame preference commit: 100 writes made in one frame, then one commit.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/PrefsStore.h"

namespace {

namespace fs = std::filesystem;

// Makes a uniquely named directory under the system's temporary path and deletes it with its
// contents on scope exit. The benchmarks declare it before the store, so it is destroyed after the
// store and the directory outlives the store's use of it.
class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (fs::temp_directory_path() / "hc-bench-prefs-XXXXXX").string();
        // mkdtemp overwrites the trailing X characters in place, so it needs a writable buffer,
        // and `pattern` then holds the real name.
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ec;
        // The error_code overload reports a failed removal through `ec`; an exception leaving a
        // destructor would end the program.
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Built once before the timed loop, so making the key strings is not measured. Keys(2) gives
// "DressupItem0" and "DressupItem1".
std::vector<std::string> Keys(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back("DressupItem" + std::to_string(i));
    return keys;
}

// Picks the value type by index, so 100 keys make 34 ints, 33 floats and 33 strings. `round`
// differs per call, which gives the commit changed values: round 1 stores 1, 0.5 and "value 1",
// round 2 stores 2, 1.0 and "value 2".
void WriteHundred(engine::PrefsStore& store, const std::vector<std::string>& keys, int round) {
    for (size_t i = 0; i < keys.size(); ++i) {
        switch (i % 3) {
            case 0:
                store.SetInt(keys[i], round);
                break;
            case 1:
                store.SetFloat(keys[i], static_cast<float>(round) * 0.5f);
                break;
            default:
                store.SetString(keys[i], "value " + std::to_string(round));
        }
    }
}

void BM_CommitHundredWritesToFile(benchmark::State& state) {
    ScratchDir dir;
    auto store = engine::PrefsStore::OpenFile(dir.path() / "prefs.db");
    const auto keys = Keys(100);
    int round = 0;
    for (auto _ : state) {
        WriteHundred(*store, keys, ++round);
        // Marks the run as failed, and the loop stops at its next step instead of timing further
        // failing commits.
        if (!store->Commit()) state.SkipWithError("commit failed");
    }
    // Counts writes rather than commits, so the reported rate is writes per second.
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_CommitHundredWritesToFile)->Unit(benchmark::kMicrosecond);

// The same writes as the file benchmark on a store with no file, so comparing the two shows what
// the file adds.
void BM_CommitHundredWritesInMemory(benchmark::State& state) {
    auto store = engine::PrefsStore::InMemory();
    const auto keys = Keys(100);
    int round = 0;
    for (auto _ : state) {
        WriteHundred(*store, keys, ++round);
        store->Commit();
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_CommitHundredWritesInMemory)->Unit(benchmark::kMicrosecond);

// Nothing is written to the store, so this is the price a frame pays for calling Commit when idle.
void BM_FrameWithNothingToCommit(benchmark::State& state) {
    ScratchDir dir;
    auto store = engine::PrefsStore::OpenFile(dir.path() / "prefs.db");
    for (auto _ : state) benchmark::DoNotOptimize(store->Commit());
}
BENCHMARK(BM_FrameWithNothingToCommit);

}  // namespace

BENCHMARK_MAIN();
