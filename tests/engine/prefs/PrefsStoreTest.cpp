/*
 * Exercises PrefsStore on its own, first with rules that hold for memory and file stores alike,
 * then with what a file must survive. Writes change the values in memory at once and stay pending
 * until a commit or the closing of the store saves them. Tests open, close and reopen the same
 * file, often with a second SQLite connection or a child process interfering. A damaged file is
 * moved aside and replaced, while a locked or unusable one leaves the store running in memory.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/engine/prefs/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// Returns "ok" for an intact database, otherwise SQLite's first finding or its error message. The
// read-only open keeps the check from creating a missing file.
std::string IntegrityCheck(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW) {
            // The column text is valid until the statement is finalized, hence the copy into the
            // string.
            result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        } else {
            result = sqlite3_errmsg(db);
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return result;
}

// Both kinds of store keep the same semantics in memory.
class PrefsStoreKinds : public ::testing::TestWithParam<bool> {
protected:
    // The test parameter picks the kind: true opens a file, false keeps the values in memory.
    std::unique_ptr<PrefsStore> Make() {
        return GetParam() ? PrefsStore::OpenFile(dir_ / "prefs.db") : PrefsStore::InMemory();
    }
    TempDir dir_;
};

TEST_P(PrefsStoreKinds, ReadsGiveTheValueOnlyForTheStoredType) {
    auto store = Make();
    store->SetInt("i", 7);
    store->SetFloat("f", 2.5f);
    store->SetString("s", "text");

    // Expected results of the six reads made for one key, with and without a caller's default.
    struct Case {
        const char* key;
        int32_t intNoDefault, intWithDefault;
        float floatNoDefault, floatWithDefault;
        std::string stringNoDefault, stringWithDefault;
    };
    // Reading "i" as a float shows the rule: 0 without a default, -1 with one, although an int 7
    // is stored. A missing key behaves just like one of another type.
    const Case cases[] = {
        {"i", 7, 7, 0.0f, -1.0f, "", "def"},
        {"f", 0, -1, 2.5f, 2.5f, "", "def"},
        {"s", 0, -1, 0.0f, -1.0f, "text", "text"},
        {"missing", 0, -1, 0.0f, -1.0f, "", "def"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store->GetInt(c.key), c.intNoDefault);
        EXPECT_EQ(store->GetInt(c.key, -1), c.intWithDefault);
        EXPECT_EQ(store->GetFloat(c.key), c.floatNoDefault);
        EXPECT_EQ(store->GetFloat(c.key, -1.0f), c.floatWithDefault);
        EXPECT_EQ(store->GetString(c.key), c.stringNoDefault);
        EXPECT_EQ(store->GetString(c.key, "def"), c.stringWithDefault);
        EXPECT_EQ(store->HasKey(c.key), std::string_view(c.key) != "missing");
    }
}

TEST_P(PrefsStoreKinds, WritesAreReadableBeforeCommitAndRetypeTheKey) {
    auto store = Make();
    store->SetInt("k", 1);
    EXPECT_TRUE(store->HasPendingChanges());
    EXPECT_EQ(store->GetInt("k"), 1);
    store->SetString("k", "now a string");
    // A key holds one value of one type, so the string has replaced the int and the int read falls
    // back to 42.
    EXPECT_EQ(store->GetInt("k", 42), 42);
    EXPECT_EQ(store->GetString("k"), "now a string");
    EXPECT_TRUE(store->Commit());
    EXPECT_FALSE(store->HasPendingChanges());
    EXPECT_EQ(store->GetString("k"), "now a string");
}

TEST_P(PrefsStoreKinds, KeysAreCaseSensitiveAndDeleteRemovesOnlyTheirKey) {
    auto store = Make();
    store->SetInt("Key", 1);
    store->SetInt("key", 2);
    EXPECT_EQ(store->GetInt("Key"), 1);
    EXPECT_EQ(store->GetInt("key"), 2);
    store->DeleteKey("Key");
    // Deleting a key that does not exist must be harmless.
    store->DeleteKey("never stored");
    EXPECT_FALSE(store->HasKey("Key"));
    EXPECT_EQ(store->GetInt("key"), 2);
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("key"));
    EXPECT_EQ(store->size(), 0u);
}

// Runs the suite once per kind and names the runs Memory and File in place of 0 and 1.
INSTANTIATE_TEST_SUITE_P(MemoryAndFile, PrefsStoreKinds, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "File" : "Memory"; });

class PrefsStoreFile : public ::testing::Test {
protected:
    fs::path file() const { return dir_ / "prefs.db"; }
    // Opens the same path on each call, so a test can close a store and look at what it left. Used
    // as a temporary, the store closes at the end of the statement.
    std::unique_ptr<PrefsStore> Open() { return PrefsStore::OpenFile(file()); }
    TempDir dir_;
};

TEST_F(PrefsStoreFile, CommittedValuesSurviveReopenExactly) {
    // Edge values that a detour through decimal text or a careless conversion could change: a
    // negative zero, the smallest denormal, the largest float and both infinities.
    const float floats[] = {0.1f,
                            -0.0f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    // The explicit length 10 keeps the text after the embedded nul; a plain literal would end at
    // "nul".
    const std::string strings[] = {"", std::string("nul\0inside", 10), "ünïcødé ✓", "it's \"quoted\""};
    // Keys that would break SQL built by concatenation.
    const std::string keys[] = {"", "'; DROP TABLE prefs; --", "a\"b", std::string("k\0ey", 4), "?1"};
    {
        auto store = Open();
        store->SetInt("min", std::numeric_limits<int32_t>::min());
        store->SetInt("max", std::numeric_limits<int32_t>::max());
        for (size_t i = 0; i < std::size(floats); ++i) store->SetFloat("f" + std::to_string(i), floats[i]);
        // NaN is kept out of the array because it is checked with isnan, not by its bits.
        store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        for (size_t i = 0; i < std::size(strings); ++i) store->SetString("s" + std::to_string(i), strings[i]);
        // Distinct values from 100 up reveal two keys being mixed up, for example if "k\0ey" were
        // cut at its nul.
        for (size_t i = 0; i < std::size(keys); ++i) store->SetInt(keys[i], static_cast<int32_t>(i) + 100);
        ASSERT_TRUE(store->Commit());
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(store->GetInt("max"), std::numeric_limits<int32_t>::max());
    for (size_t i = 0; i < std::size(floats); ++i) {
        // Compares bits because -0.0f == 0.0f is true, so a lost sign would go unnoticed. The
        // default 7 differs from every stored float, which exposes a missing key.
        EXPECT_EQ(std::bit_cast<uint32_t>(store->GetFloat("f" + std::to_string(i), 7.0f)),
                  std::bit_cast<uint32_t>(floats[i]))
            << i;
    }
    EXPECT_TRUE(std::isnan(store->GetFloat("nan", 7.0f)));
    for (size_t i = 0; i < std::size(strings); ++i)
        EXPECT_EQ(store->GetString("s" + std::to_string(i)), strings[i]);
    for (size_t i = 0; i < std::size(keys); ++i)
        EXPECT_EQ(store->GetInt(keys[i]), static_cast<int32_t>(i) + 100);
    EXPECT_EQ(IntegrityCheck(file()), "ok");
}

// Rows written by something else may hold doubles no float can: they read as infinities.
TEST_F(PrefsStoreFile, StoredDoublesBeyondTheFloatRangeReadAsInfinities) {
    // The temporary store closes here and commits, which creates the table that the plain SQL
    // below writes to.
    Open()->SetFloat("seed", 1.0f);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
    // 1e300 lies far above the largest float, about 3.4e38. Converting such a double directly is
    // undefined behaviour in C++, so the result has to be checked.
    ASSERT_EQ(
        sqlite3_exec(other, "INSERT OR REPLACE INTO prefs VALUES('big', 1, 1e300), ('small', 1, -1e300)",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(other);
    auto store = Open();
    EXPECT_EQ(store->GetFloat("big"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(store->GetFloat("small"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(store->GetFloat("seed"), 1.0f);
}

TEST_F(PrefsStoreFile, DeletesReachTheFile) {
    {
        auto store = Open();
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        store->SetString("c", "three");
        ASSERT_TRUE(store->Commit());
        // Deletes a key that is already in the file, so the second commit has to remove a row and
        // not just skip a write.
        store->DeleteKey("a");
        ASSERT_TRUE(store->Commit());
    }
    {
        auto store = Open();
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_EQ(store->GetInt("b"), 2);
        store->DeleteAll();
        // Written after DeleteAll in the same commit: the wipe must not take the newer key with
        // it.
        store->SetInt("after", 9);
        ASSERT_TRUE(store->Commit());
    }
    auto store = Open();
    EXPECT_EQ(store->size(), 1u);
    EXPECT_EQ(store->GetInt("after"), 9);
}

TEST_F(PrefsStoreFile, ClosingCommitsPendingWrites) {
    // No explicit commit: the store's destructor saves the value at the end of this statement.
    Open()->SetInt("pending", 5);
    EXPECT_EQ(Open()->GetInt("pending"), 5);
}

// The process dies without any cleanup: what was committed is there, what was not is not, and the
// file is intact.
TEST_F(PrefsStoreFile, KilledProcessKeepsCommittedValuesOnly) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        auto store = Open();
        store->SetInt("committed", 1);
        store->SetString("text", "kept");
        store->Commit();
        // These two writes come after the commit. One adds a key and one overwrites a committed
        // key, so both ways of leaking unsaved data are covered.
        store->SetInt("uncommitted", 2);
        store->SetInt("committed", 3);
        raise(SIGKILL);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Confirms that a signal ended the child, since a normal exit would not test a sudden death.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(IntegrityCheck(file()), "ok");
    auto store = Open();
    EXPECT_EQ(store->GetInt("committed"), 1);
    EXPECT_EQ(store->GetString("text"), "kept");
    EXPECT_FALSE(store->HasKey("uncommitted"));
}

// A commit is all or nothing: killed at an arbitrary moment while committing generation after
// generation of 50 keys, the file holds one whole generation.
TEST_F(PrefsStoreFile, KillDuringCommitsLeavesOneWholeGeneration) {
    constexpr int kKeys = 50;
    // Waits of 2, 15 and 40 milliseconds make the kill land at different points of the commit
    // loop. The rounds share one file, so each later child starts over existing rows.
    for (useconds_t delay : {2000u, 15000u, 40000u}) {
        SCOPED_TRACE(delay);
        // The child sends one byte through this pipe after its first commit, so the parent cannot
        // kill it before a whole generation exists.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            close(ready[0]);
            auto store = Open();
            for (int generation = 1;; ++generation) {
                // Every key gets the generation number. A torn commit would show as a mix, such as
                // k0 at 8 and k49 at 7.
                for (int k = 0; k < kKeys; ++k) store->SetInt("k" + std::to_string(k), generation);
                store->Commit();
                if (generation == 1) (void)!write(ready[1], "r", 1);
            }
        }
        // With the parent's write end closed, a child that dies early makes the read below return
        // 0 instead of blocking forever.
        close(ready[1]);
        char byte;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        close(ready[0]);
        usleep(delay);
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);

        EXPECT_EQ(IntegrityCheck(file()), "ok");
        auto store = Open();
        // The first key tells which generation survived, and the other 49 must agree with it.
        // Which one it is depends on timing, so the test asks for at least 1.
        const int32_t generation = store->GetInt("k0");
        EXPECT_GE(generation, 1);
        for (int k = 1; k < kKeys; ++k) ASSERT_EQ(store->GetInt("k" + std::to_string(k)), generation) << k;
    }
}

// Damaged files of several kinds: each is moved aside untouched, one log line says so, and the fresh
// store works and persists.
TEST_F(PrefsStoreFile, UnreadableFileIsMovedAsideAndAFreshStoreUsed) {
    std::string validDb;
    {
        auto store = Open();
        // 300 strings of 200 characters are 60,000 bytes of values, enough to spread the table
        // over many pages.
        for (int i = 0; i < 300; ++i) store->SetString("key" + std::to_string(i), std::string(200, 'x'));
        ASSERT_TRUE(store->Commit());
    }
    // Read after the store has closed, when SQLite normally folds the write-ahead log into the
    // main file.
    validDb = test::ReadBytes(file());
    ASSERT_GT(validDb.size(), 8192u);

    std::string garbledPages = validDb;
    // The first 4096 bytes stay valid, so the file still begins like a database and the damage
    // shows up further in.
    for (size_t i = 4096; i < garbledPages.size(); ++i) garbledPages[i] = static_cast<char>(i * 131 + 7);
    std::string garbage(4096, '\0');
    // A fixed formula makes the same bytes on every run: 13, then 252, and so on.
    for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>(i * 7919 + 13);

    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"garbage", garbage},
        {"short text", "not a database"},
        {"truncated", validDb.substr(0, validDb.size() / 2)},
        {"garbled pages", garbledPages},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the files of the previous case, including the one moved aside.
        fs::remove_all(dir_.path());
        fs::create_directories(dir_.path());
        test::WriteBytes(file(), c.bytes);
        // A leftover log beside the bad file must not disturb the fresh store that takes over the
        // same path.
        test::WriteBytes(dir_ / "prefs.db-wal", "stale wal");

        Log::Capture capture;
        {
            auto store = Open();
            ASSERT_EQ(capture.lines().size(), 1u);
            EXPECT_EQ(capture.lines()[0].level, Log::Level::Error);
            EXPECT_TRUE(capture.Contains("could not be read"));
            ASSERT_FALSE(store->movedAside().empty());
            EXPECT_TRUE(capture.Contains(store->movedAside().string()));
            // The moved file keeps its exact bytes, so its content is still there for someone to
            // examine.
            EXPECT_EQ(test::ReadBytes(store->movedAside()), c.bytes);
            EXPECT_EQ(store->size(), 0u);
            EXPECT_EQ(store->file(), file());
            store->SetInt("fresh", 1);
            EXPECT_TRUE(store->Commit());
        }
        // The fresh file opens normally: nothing is moved aside and the log still has its one
        // line.
        auto reopened = Open();
        EXPECT_EQ(reopened->size(), 1u);
        EXPECT_EQ(reopened->GetInt("fresh"), 1);
        EXPECT_TRUE(reopened->movedAside().empty());
        EXPECT_EQ(capture.lines().size(), 1u);
        EXPECT_EQ(IntegrityCheck(file()), "ok");
    }
}

// Rows that read back from a file failing the integrity check are carried into the fresh store.
TEST_F(PrefsStoreFile, ReadableRowsOfADamagedFileAreKept) {
    {
        auto store = Open();
        for (int i = 0; i < 300; ++i) store->SetString("bulk" + std::to_string(i), std::string(200, 'x'));
        ASSERT_TRUE(store->Commit());
        // Deleting the 300 rows leaves their pages unused inside the file, on SQLite's free list.
        // That gives the test something to damage without touching the surviving row.
        store->DeleteAll();
        store->SetInt("survivor", 42);
        ASSERT_TRUE(store->Commit());
    }
    // Garble the first free-list page: the table still reads, the integrity check fails.
    std::string bytes = test::ReadBytes(file());
    // Reads four bytes as a big-endian number, the byte order of the SQLite header. Going through
    // uint8_t first stops a negative char from spreading its sign bits over the result.
    auto be32 = [&](size_t at) {
        return (uint32_t(uint8_t(bytes[at])) << 24) | (uint32_t(uint8_t(bytes[at + 1])) << 16) |
               (uint32_t(uint8_t(bytes[at + 2])) << 8) | uint32_t(uint8_t(bytes[at + 3]));
    };
    // The page size is a big-endian 16-bit number at offset 16: bytes 0x10 0x00 give 4096.
    const uint32_t pageSize = (uint32_t(uint8_t(bytes[16])) << 8) | uint8_t(bytes[17]);
    // Offset 32 holds the number of the first free-list page, or 0 when there is none.
    const uint32_t trunk = be32(32);
    // Page 1 holds the header, so a usable free page has a higher number.
    ASSERT_GT(trunk, 1u);
    // Pages count from 1: page 5 with a size of 4096 starts at byte 16384. The eight bytes
    // overwritten are the link to the next free-list page and the entry count.
    for (size_t i = 0; i < 8; ++i) bytes[(trunk - 1) * pageSize + i] = '\xff';
    test::WriteBytes(file(), bytes);
    // Makes sure the damage took effect; otherwise the open below would find a good file and prove
    // nothing.
    ASSERT_NE(IntegrityCheck(file()), "ok");

    Log::Capture capture;
    {
        auto store = Open();
        EXPECT_FALSE(store->movedAside().empty());
        // The count is 1 because the deleted bulk rows are not brought back.
        EXPECT_TRUE(capture.Contains("kept the values it could read (1)"));
        EXPECT_EQ(store->GetInt("survivor"), 42);
    }
    // A second open shows that the rescued value was saved in the new file and not just held in
    // memory.
    EXPECT_EQ(Open()->GetInt("survivor"), 42);
    EXPECT_EQ(IntegrityCheck(file()), "ok");
}

TEST_F(PrefsStoreFile, MovingAsideTwiceInOneSecondKeepsBothFiles) {
    test::WriteBytes(file(), "first bad file");
    const fs::path first = Open()->movedAside();
    // Overwrites the fresh database that the first open left at this path, so the next open has to
    // move a file aside again. The name chosen must not replace the earlier file.
    test::WriteBytes(file(), "second bad file");
    const fs::path second = Open()->movedAside();
    ASSERT_NE(first, second);
    EXPECT_EQ(test::ReadBytes(first), "first bad file");
    EXPECT_EQ(test::ReadBytes(second), "second bad file");
}

TEST_F(PrefsStoreFile, UnusableLocationFallsBackToMemory) {
    test::WriteBytes(dir_ / "plainfile", "x");
    Log::Capture capture;
    // The parent of this path is a plain file, so no folder can be made there and no database
    // opened.
    auto store = PrefsStore::OpenFile(dir_ / "plainfile" / "prefs.db");
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.Contains("kept in memory"));
    EXPECT_TRUE(store->file().empty());
    store->SetInt("k", 3);
    // A commit succeeds in memory too, so callers need no special case for this fallback.
    EXPECT_TRUE(store->Commit());
    EXPECT_EQ(store->GetInt("k"), 3);
}

// Another process holding the file: the commit fails once in the log, the writes stay pending and
// readable, and the next commit after the file frees up saves them.
TEST_F(PrefsStoreFile, FailedCommitKeepsChangesAndRetries) {
    auto store = Open();
    store->SetInt("k", 1);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
    // The second connection now holds the write lock, so the store cannot save.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    Log::Capture capture;
    EXPECT_FALSE(store->Commit());
    // Fails like the first, but the count below stays at 1: repeated failures do not fill the log.
    EXPECT_FALSE(store->Commit());
    EXPECT_EQ(capture.Count("could not be saved"), 1u);
    EXPECT_TRUE(store->HasPendingChanges());
    EXPECT_EQ(store->GetInt("k"), 1);

    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    // Per-frame commits wait out the retry interval after a failure; an explicit commit does not.
    for (int frame = 1; frame < PrefsStore::kRetryFrames; ++frame)
        EXPECT_FALSE(store->CommitIfDue()) << frame;
    EXPECT_TRUE(store->HasPendingChanges());
    // The loop above made kRetryFrames - 1 calls, so this is the call on which the interval ends
    // and the save is tried again.
    EXPECT_TRUE(store->CommitIfDue());
    EXPECT_TRUE(capture.Contains("again"));
    EXPECT_FALSE(store->HasPendingChanges());
    // Closes the store so that the value is read back from the file.
    store.reset();
    EXPECT_EQ(Open()->GetInt("k"), 1);
}

// Another program holding the file locked for the whole open: the file is never moved aside or
// touched; after a bounded wait the store runs in memory and one warning says so.
TEST_F(PrefsStoreFile, LockedFileIsLeftAloneAndTheStoreRunsInMemory) {
    struct Case {
        const char* name;
        const char* journal;  // the file's journal mode, set before the other program locks it
        const char* lock;     // what the other program runs and keeps open
    };
    // The first case locks by keeping a transaction open. In the second the transaction ends, but
    // exclusive locking mode makes the connection keep its locks after the COMMIT; the UPDATE
    // makes it take them for writing while leaving the values as they are.
    const Case cases[] = {
        {"exclusive transaction on a rollback journal", "DELETE", "BEGIN EXCLUSIVE"},
        {"exclusive locking mode on a WAL file", "WAL",
         "PRAGMA locking_mode=EXCLUSIVE; BEGIN IMMEDIATE; UPDATE prefs SET value = value; COMMIT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_.path());
        fs::create_directories(dir_.path());
        {
            // The store closes before the other connection comes in, since switching the journal
            // mode needs the database to itself.
            auto store = Open();
            store->SetInt("kept", 7);
            ASSERT_TRUE(store->Commit());
        }
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, (std::string("PRAGMA journal_mode=") + c.journal).c_str(), nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, c.lock, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
        // Taken once the lock is in place, so the comparison below covers just what the store does
        // to the file.
        const std::string before = test::ReadBytes(file());

        Log::Capture capture;
        {
            auto store = Open();
            EXPECT_TRUE(store->movedAside().empty());
            // An empty path is how a store reports that it has no file behind it.
            EXPECT_TRUE(store->file().empty()) << "runs in memory";
            ASSERT_EQ(capture.lines().size(), 1u);
            EXPECT_EQ(capture.lines()[0].level, Log::Level::Warn);
            EXPECT_TRUE(capture.Contains("locked"));
            EXPECT_TRUE(capture.Contains("kept in memory"));
            store->SetInt("memory only", 1);
            EXPECT_TRUE(store->Commit());
        }
        EXPECT_EQ(test::ReadBytes(file()), before);
        for (const auto& entry : fs::directory_iterator(dir_.path()))
            EXPECT_EQ(entry.path().string().find("unreadable"), std::string::npos) << entry.path();

        // The result is not checked because in the second case no transaction is open and COMMIT
        // reports an error. Closing the connection is what gives up the locks there.
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        auto reopened = Open();
        EXPECT_EQ(reopened->GetInt("kept"), 7);
        // Values written during the fallback are not merged into the file later.
        EXPECT_FALSE(reopened->HasKey("memory only"));
        EXPECT_EQ(reopened->file(), file());
    }
}

// A lock let go while the store waits is waited out: the store opens its file as usual.
TEST_F(PrefsStoreFile, ABriefLockIsWaitedOut) {
    {
        auto store = Open();
        store->SetInt("kept", 7);
        ASSERT_TRUE(store->Commit());
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA journal_mode=DELETE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
              SQLITE_OK);
    // The connection is handed to this thread, which ends the transaction after 120 ms and closes
    // it. The open below starts meanwhile and has to wait.
    std::thread release([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(120));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    });
    Log::Capture capture;
    auto store = Open();
    // Joined before the checks, so the thread is finished even if one of them fails.
    release.join();
    EXPECT_EQ(store->file(), file());
    EXPECT_TRUE(store->movedAside().empty());
    EXPECT_EQ(store->GetInt("kept"), 7);
    // A wait that succeeds leaves no trace in the log.
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(PrefsStoreFile, StoreUsesWalMode) {
    // Creates the file, then closes the store before the mode is queried.
    Open()->SetInt("k", 1);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    // SQLite records WAL mode in the database file itself, so a new connection that asks without
    // setting anything sees what the store chose.
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

}  // namespace
}  // namespace engine
