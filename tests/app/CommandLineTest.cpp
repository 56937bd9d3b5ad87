// The command line's edges, run against the built executable: each bad option is a clear error
// with exit 2, and the documented behaviours (absolute demo steps, signals, scene failures) hold.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/Sandbox.h"

namespace fs = std::filesystem;

namespace {

// The code stays -1 when the process could not be started; `out` holds standard output and
// standard error together.
struct Outcome {
    int code = -1;
    std::string out;
};

// Runs the executable through the shell and waits for it to end. The shell splits `args`, so a
// path with spaces would need its own quotes. SDL's dummy audio driver removes the need for a
// sound device.
Outcome Housecat(const std::string& args) {
    std::string cmd = "SDL_AUDIODRIVER=dummy " + std::string(HC_HOUSECAT_BIN) + " " + args + " 2>&1";
    Outcome r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[512];
    while (fgets(buf, sizeof buf, p)) r.out += buf;
    int rc = pclose(p);
    // A death by signal becomes 128 plus its number, as shells report it: signal 11 gives 139.
    r.code = WIFEXITED(rc) ? WEXITSTATUS(rc) : 128 + WTERMSIG(rc);
    return r;
}

// A fresh directory for one test, deleted with its contents at the end of the scope. It should not
// be copied, since each copy's destructor would delete the same directory.
struct TempDir {
    fs::path path;
    TempDir() {
        // mkdtemp replaces the X characters in place, so this has to be a writable array.
        char pattern[] = "/tmp/hc_cli_XXXXXX";
        path = mkdtemp(pattern);
    }
    ~TempDir() {
        // The error_code overload keeps a failed cleanup from throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

std::string AssetsDir() { return std::string(HC_SOURCE_DIR) + "/assets"; }

// A copy of the shipped assets with project.json changed by `edit` (a python expression on `p`).
void CopyAssets(const fs::path& to, const std::string& edit) {
    fs::copy(AssetsDir(), to, fs::copy_options::recursive);
    // The script sits inside double quotes for the shell, so `edit` must use single quotes for its
    // Python strings.
    std::string cmd = "python3 -c \"import json;f='" + (to / "project.json").string() +
                      "';p=json.load(open(f));" + edit + ";json.dump(p,open(f,'w'))\"";
    // ASSERT_EQ needs a function returning void; its failure leaves this helper, but the calling
    // test goes on.
    ASSERT_EQ(std::system(cmd.c_str()), 0);
}

// One table row: the arguments, the expected exit code and a piece of text the output must
// contain.
struct Case {
    const char* name;
    const char* args;
    int code;
    const char* says;
};

class CommandLine : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLine, AnswersWithACodeAndAMessage) {
    TempDir data;
    const Case& c = GetParam();
    // The data directory is new for each case, so no preferences carry over from one run to the
    // next.
    Outcome r = Housecat(std::string(c.args) + " --data-dir " + data.path.string());
    EXPECT_EQ(r.code, c.code) << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
}

// The row with 0.5 seconds expects 30 frames, that is 60 per second. Row names become test names,
// so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLine,
    ::testing::Values(
        Case{"SecondsInfinite", "--headless --seconds inf", 2, "--seconds must be a number from 0 to 1e7, not inf"},
        Case{"SecondsHuge", "--headless --seconds 1e30", 2, "--seconds must be a number from 0 to 1e7"},
        Case{"SecondsNan", "--headless --seconds nan", 2, "--seconds must be a number from 0 to 1e7, not nan"},
        Case{"SecondsNegative", "--headless --seconds -2", 2, "--seconds must be a number from 0 to 1e7"},
        Case{"FramesNegative", "--headless --frames -1", 2, "--frames must be 0 or more, not -1"},
        Case{"NoProject", "--headless --assets /nonexistent/hc", 2,
             "/nonexistent/hc/project.json: no such file"},
        Case{"UnknownScene", "--headless --scene Nowhere --frames 1", 2, "scene 'Nowhere' is not in"},
        Case{"SecondsRunTheirFrames", "--headless --seconds 0.5", 0, "ran 30 frames"},
        Case{"FramesZero", "--headless --frames 0", 0, "ran 0 frames"},
        Case{"StateHash", "--headless --frames 2 --state-hash", 0, "state hash "},
        Case{"HelpNamesExitCodes", "--help", 0, "130/143"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The file exists, but its steps are a number, and the run is expected to refuse it. The error
// message then reveals which path was opened.
TEST(CommandLineFiles, AnAbsoluteDemoStepsPathIsTakenAsItIs) {
    TempDir dir;
    fs::path steps = dir.path / "steps.json";
    std::ofstream(steps) << "{ \"steps\": 7 }";
    Outcome r = Housecat("--headless --demo --demo-steps " + steps.string() + " --data-dir " + dir.path.string());
    EXPECT_EQ(r.code, 2) << r.out;
    EXPECT_NE(r.out.find(steps.string()), std::string::npos) << r.out;
    // The path starts with a slash, so a wrongly prefixed one would read "assets//tmp/…"; the next
    // check looks for that double slash alone.
    EXPECT_EQ(r.out.find("assets/" + steps.string()), std::string::npos) << "the assets folder was prefixed: " << r.out;
    EXPECT_EQ(r.out.find("assets//"), std::string::npos) << r.out;
}

TEST(CommandLineFiles, ASceneThatCannotBeLoadedEndsTheRunNamingIt) {
    TempDir dir;
    // Finds the scene by name, so the test does not depend on the order of the scenes in
    // project.json.
    CopyAssets(dir.path / "assets", "p['scenes'][[s['name'] for s in p['scenes']].index('MainMenu')]['file']='scenes/Gone.json'");
    Outcome r = Housecat("--headless --seconds 60 --assets " + (dir.path / "assets").string() + " --data-dir " +
                     (dir.path / "data").string());
    EXPECT_EQ(r.code, 2) << r.out;
    EXPECT_NE(r.out.find("scene 'MainMenu'"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Gone.json"), std::string::npos) << r.out;
}

TEST(CommandLineFiles, AnOutOfRangeFixedStepIsRefusedNamingTheField) {
    // One value is positive but tiny, one is zero, one is negative and one is too large, so both
    // ends of the range are tried.
    for (const char* value : {"1e-9", "0", "-0.02", "5"}) {
        TempDir dir;
        CopyAssets(dir.path / "assets", std::string("p['time']['fixedDeltaTime']=") + value);
        Outcome r = Housecat("--headless --frames 1 --assets " + (dir.path / "assets").string() + " --data-dir " +
                         (dir.path / "data").string());
        EXPECT_EQ(r.code, 2) << value << ": " << r.out;
        EXPECT_NE(r.out.find("project.json: time.fixedDeltaTime"), std::string::npos) << value << ": " << r.out;
    }
}

// Housecat() would block until the program ends, so this test starts it in the background of its
// own shell command and signals it from there.
TEST(CommandLineFiles, ASignalEndsAHeadlessRunCleanly) {
    // The codes are 128 plus the signal number: SIGINT is 2 and SIGTERM is 15.
    for (auto [sig, code] : {std::pair{"INT", 130}, std::pair{"TERM", 143}}) {
        TempDir dir;
        // The frame count is far too high to be reached before the signal, and the two seconds
        // give the program time to start. `wait` then hands its exit status on.
        std::string cmd = "SDL_AUDIODRIVER=dummy " + std::string(HC_HOUSECAT_BIN) +
                          " --headless --frames 100000000 --data-dir " + dir.path.string() + " > " +
                          (dir.path / "out.txt").string() + " 2>&1 & pid=$!; sleep 2; kill -" + sig +
                          " $pid; wait $pid; exit $?";
        // Single quotes keep the outer shell from expanding $!, $pid and $? too early, so the
        // command itself must not contain any.
        int rc = std::system(("sh -c '" + cmd + "'").c_str());
        std::ifstream in(dir.path / "out.txt");
        std::string out((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(WEXITSTATUS(rc), code) << sig << ": " << out;
        // The exit code alone would look the same if the signal had simply killed the process;
        // this message shows that the program handled it.
        EXPECT_NE(out.find("stopped by signal"), std::string::npos) << sig << ": " << out;
        EXPECT_TRUE(fs::exists(dir.path / "prefs.db")) << "preferences were saved";
    }
}

}  // namespace
