/*
 * Checks the preferences as a game sees them: static Prefs calls backed by the store of the
 * running engine. The on-disk tests start several engines on one temporary data folder and look at
 * what a later engine finds after a kill, a damaged file, a pause or a quit. The others use
 * in-memory stores to cover typed reads and nested engines, or change environment variables to
 * check how the data folder is chosen.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsModule.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/engine/prefs/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;

// Opens the file read-only, so a missing database is not created by the check. Returns "ok" for an
// intact file, otherwise the first problem SQLite reports, or "cannot open" when the open or the
// query fails.
std::string IntegrityCheck(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW) {
            // The text belongs to the statement, so it is copied into the string before the
            // statement is finalized.
            result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        }
        sqlite3_finalize(stmt);
    }
    // SQLite normally hands out a connection even when opening fails, and it has to be closed too.
    // Closing a null one does nothing.
    sqlite3_close(db);
    return result;
}

class PrefsModuleOnDisk : public ::testing::Test {
protected:
    // Gives the same settings on every call, so engines built one after another in a test share
    // one store file.
    EngineConfig Config() const {
        EngineConfig config;
        config.dataDir = (dir_ / "data").string();
        config.inMemoryPrefs = false;
        return config;
    }
    fs::path StoreFile() const { return PrefsModule::StoreFile(Config()); }
    test::TempDir dir_;
};

// A run killed without any cleanup keeps what the last frame committed, and nothing written after it.
TEST_F(PrefsModuleOnDisk, KilledRunKeepsWhatItsFramesCommitted) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The child builds its own engine after the fork, so no open database connection is
        // carried across it.
        Engine engine(Config());
        Prefs::SetInt("CurrencyFishKey", 250);
        Prefs::SetFloat("LevelProgressKey", 2.5f);
        Prefs::SetString("KvUserData", R"({"Name":"Tom","Gender":0,"TimeCreated":5})");
        // The frame commits the three values above. The two writes after it stay uncommitted when
        // the process dies.
        engine.Frame(kFrame);
        Prefs::SetInt("CurrencyFishKey", 999);
        Prefs::SetInt("WrittenAfterTheFrame", 1);
        // SIGKILL cannot be caught, so no destructor gets a chance to commit.
        raise(SIGKILL);
        // Keeps the child from running on into the parent's checks if the signal did not end it.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // An early crash or a normal exit would make the checks below meaningless, so the cause of
    // death is confirmed first.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    EXPECT_EQ(IntegrityCheck(StoreFile()), "ok");
    Engine engine(Config());
    // 250 is the committed value; 999 was written after the frame and is lost.
    EXPECT_EQ(Prefs::GetInt("CurrencyFishKey"), 250);
    EXPECT_EQ(Prefs::GetFloat("LevelProgressKey"), 2.5f);
    EXPECT_EQ(Prefs::GetString("KvUserData"), R"({"Name":"Tom","Gender":0,"TimeCreated":5})");
    EXPECT_FALSE(Prefs::HasKey("WrittenAfterTheFrame"));
}

TEST_F(PrefsModuleOnDisk, CorruptStoreIsMovedAsideAndTheRunGoesOn) {
    // No engine has run yet, so the folder for the bad file has to be made by hand.
    fs::create_directories(StoreFile().parent_path());
    test::WriteBytes(StoreFile(), std::string(3000, '\x5a') + "garbage");
    Log::Capture capture;
    {
        Engine engine(Config());
        EXPECT_EQ(capture.Count("could not be read"), 1u);
        const fs::path aside = engine.Module<PrefsModule>().store().movedAside();
        ASSERT_FALSE(aside.empty());
        EXPECT_EQ(aside.parent_path(), StoreFile().parent_path());
        EXPECT_EQ(test::ReadBytes(aside), std::string(3000, '\x5a') + "garbage");
        // The replacement store starts empty, so the default comes back.
        EXPECT_EQ(Prefs::GetInt("LevelKey", 1), 1);
        Prefs::SetInt("LevelKey", 2);
        engine.Frame(kFrame);
    }
    EXPECT_EQ(IntegrityCheck(StoreFile()), "ok");
    Engine engine(Config());
    EXPECT_EQ(Prefs::GetInt("LevelKey", 1), 2);
    // The capture spans both engines: a count still at 1 means the second one opened the new file
    // without complaint.
    EXPECT_EQ(capture.Count("could not be read"), 1u);
}

TEST_F(PrefsModuleOnDisk, PauseAndQuitCommit) {
    Engine engine(Config());
    PrefsStore& store = engine.Module<PrefsModule>().store();
    Prefs::SetInt("a", 1);
    engine.Pause(false);
    // Pause(false) is the resume call and leaves the write pending; Pause(true) commits it.
    EXPECT_TRUE(store.HasPendingChanges());
    engine.Pause(true);
    EXPECT_FALSE(store.HasPendingChanges());
    Prefs::SetInt("b", 2);
    engine.Quit();
    EXPECT_FALSE(store.HasPendingChanges());
    // Reads through a second store on the same file, so the value must have reached the disk and
    // not just the engine's memory.
    EXPECT_EQ(PrefsStore::OpenFile(StoreFile())->GetInt("b"), 2);
}

TEST(PrefsModule, EngineReadsAndWritesInMemoryWithThePlatformRules) {
    EngineConfig config;
    config.inMemoryPrefs = true;
    Engine engine(config);
    EXPECT_TRUE(engine.Module<PrefsModule>().store().file().empty());

    Prefs::SetInt("RemoveAds", 2);
    Prefs::SetFloat("LevelProgressKey", 0.5f);
    Prefs::SetString("KvAllCharactersData", "{}");
    EXPECT_EQ(Prefs::GetInt("RemoveAds"), 2);  // before any commit
    // A read with the wrong type gives the caller's default and does not convert: the stored float
    // 0.5 reads as int 7 here, and the int 2 reads as float 1.5 and as the string "none".
    EXPECT_EQ(Prefs::GetInt("LevelProgressKey", 7), 7);
    EXPECT_EQ(Prefs::GetFloat("RemoveAds", 1.5f), 1.5f);
    EXPECT_EQ(Prefs::GetString("RemoveAds", "none"), "none");
    EXPECT_EQ(Prefs::GetString("KvAllCharactersData"), "{}");
    engine.Frame(kFrame);
    EXPECT_FALSE(engine.Module<PrefsModule>().store().HasPendingChanges());

    Prefs::DeleteAll();
    for (const char* key : {"RemoveAds", "LevelProgressKey", "KvAllCharactersData"})
        EXPECT_FALSE(Prefs::HasKey(key));
    EXPECT_EQ(Prefs::GetInt("LevelKey", 1), 1);
}

TEST(PrefsModule, EachEngineHasItsOwnStoreAndTheOuterOneComesBack) {
    EngineConfig config;
    config.inMemoryPrefs = true;
    // The optional allows the outer engine to be destroyed by hand before the test ends, and
    // in_place builds it without a move.
    std::optional<Engine> outer(std::in_place, config);
    Prefs::SetInt("outer", 1);
    {
        Engine inner(config);
        EXPECT_FALSE(Prefs::HasKey("outer"));
        Prefs::SetInt("inner", 1);
    }
    // Destroying the inner engine makes the outer store current again, with its contents
    // untouched.
    EXPECT_TRUE(Prefs::HasKey("outer"));
    EXPECT_FALSE(Prefs::HasKey("inner"));
    outer.reset();
    // With no engine left there is no current store.
    EXPECT_EQ(Prefs::current(), nullptr);
}

// The data folder: the configured one, else the XDG data home, else under HOME.
TEST(PrefsModule, DataFolderFollowsConfigThenXdgThenHome) {
    struct Case {
        const char* dataDir;
        const char* xdg;  // nullptr: unset
        const char* home;
        const char* expected;
    };
    // An empty XDG_DATA_HOME counts as unset, and so does a relative one. The housecat folder is
    // added under the XDG and HOME locations but not under a configured folder.
    const Case cases[] = {
        {"/given", "/xdg", "/home/u", "/given"},
        {"", "/xdg", "/home/u", "/xdg/housecat"},
        {"", nullptr, "/home/u", "/home/u/.local/share/housecat"},
        {"", "", "/home/u", "/home/u/.local/share/housecat"},
        {"", "relative/xdg", "/home/u", "/home/u/.local/share/housecat"},
    };
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    // Copied because setenv below may invalidate the pointer getenv returned.
    const std::optional<std::string> xdgBefore =
        savedXdg ? std::optional<std::string>(savedXdg) : std::nullopt;
    const std::string homeBefore = std::getenv("HOME") ? std::getenv("HOME") : "";
    for (const Case& c : cases) {
        c.xdg ? setenv("XDG_DATA_HOME", c.xdg, 1) : unsetenv("XDG_DATA_HOME");
        setenv("HOME", c.home, 1);
        EngineConfig config;
        config.dataDir = c.dataDir;
        EXPECT_EQ(PrefsModule::DataDir(config), fs::path(c.expected))
            << c.dataDir << " " << (c.xdg ? c.xdg : "-");
        EXPECT_EQ(PrefsModule::StoreFile(config), fs::path(c.expected) / "prefs.db");
    }
    // Puts both variables back, since they are shared with the other tests in this process.
    xdgBefore ? setenv("XDG_DATA_HOME", xdgBefore->c_str(), 1) : unsetenv("XDG_DATA_HOME");
    setenv("HOME", homeBefore.c_str(), 1);
}

}  // namespace
}  // namespace engine
