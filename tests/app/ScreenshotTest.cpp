/*
 * Starts the built housecat program as a child process and checks what it leaves behind: a PNG of
 * the right size, or an exit status and no files. The environment given to RunHousecat chooses the
 * video driver. Each test writes into a temporary folder named after this process, which is made
 * before the test and removed after it.
 */
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// The executable sits one folder above the test programs in the build tree.
fs::path HousecatPath() {
    std::error_code ec;
    // The error code keeps a failed read from throwing. The path is then empty, the result is
    // plain "housecat", and SetUp checks that it exists.
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return self.parent_path().parent_path() / "housecat";
}

// Runs housecat with `args` and the given variables on top of this environment; the exit code.
int RunHousecat(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    std::vector<std::string> vars;
    for (char** e = environ; *e; ++e) {
        std::string v = *e;
        // Names are compared up to and including the equals sign: "DISPLAY=" compares 8
        // characters, so it replaces DISPLAY but leaves WAYLAND_DISPLAY alone.
        bool replaced = false;
        for (const std::string& o : env)
            replaced |= v.compare(0, o.find('=') + 1, o, 0, o.find('=') + 1) == 0;
        if (!replaced) vars.push_back(v);
    }
    vars.insert(vars.end(), env.begin(), env.end());
    // These arrays point into the strings of vars and all, which must not change until the child
    // is spawned. Each ends with a null pointer, as posix_spawn requires.
    std::vector<char*> envp, argv;
    for (auto& v : vars) envp.push_back(v.data());
    envp.push_back(nullptr);
    std::string exe = HousecatPath().string();
    std::vector<std::string> all = {exe};
    all.insert(all.end(), args.begin(), args.end());
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit code and gives -1, like a failed spawn.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Width and height from a PNG's header; zero when the file is no PNG.
std::array<uint32_t, 2> PngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> head{};
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // A file shorter than 24 bytes fails the read and is refused here too. The type IHDR follows
    // the 8-byte signature and a 4-byte length, hence offset 12.
    if (!in || std::memcmp(head.data(), signature, 8) != 0 || std::memcmp(head.data() + 12, "IHDR", 4) != 0)
        return {0, 0};
    // PNG stores numbers with the highest byte first: the bytes 0, 0, 5, 0 give 5 << 8 = 1280.
    auto be = [&](int at) {
        return uint32_t{head[at]} << 24 | uint32_t{head[at + 1]} << 16 | uint32_t{head[at + 2]} << 8 |
               head[at + 3];
    };
    return {be(16), be(20)};
}

class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("housecat-shot-" + std::to_string(getpid()));
        fs::create_directories(dir);
        ASSERT_TRUE(fs::exists(HousecatPath())) << HousecatPath();
    }
    void TearDown() override { fs::remove_all(dir); }
    // Mesa's drivers keep a few allocations past unload; leak checking of the child is off for that.
    const std::vector<std::string> offscreen = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                                "ASAN_OPTIONS=detect_leaks=0"};
    fs::path dir;
};

}  // namespace

TEST_F(ScreenshotTest, OffscreenWindowWritesThePngOfTheLastFrame) {
    fs::path out = dir / "out.png";
    int code = RunHousecat(
        {"--frames", "5", "--screenshot", out.string(), "--data-dir", (dir / "data").string()}, offscreen);
    // Status 4 means no window could be had, which says nothing about the screenshot code.
    if (code == 4) GTEST_SKIP() << "no OpenGL context on this machine";
    ASSERT_EQ(code, 0);
    auto size = PngSize(out);
    EXPECT_EQ(size[0], 1280u);
    EXPECT_EQ(size[1], 720u);
}

TEST_F(ScreenshotTest, ScreenshotWithoutAWindowIsAClearErrorAndWritesNothing) {
    const std::vector<std::string> noDisplay = {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=",
                                                "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"};
    const struct {
        const char* name;
        std::vector<std::string> args;
        const std::vector<std::string>& env;
    } cases[] = {
        {"headless", {"--headless"}, offscreen},
        {"demo", {"--demo"}, offscreen},
        {"no display", {}, noDisplay},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path out = dir / "none.png";
        std::vector<std::string> args = c.args;
        args.insert(args.end(),
                    {"--frames", "2", "--screenshot", out.string(), "--data-dir", (dir / "data").string()});
        EXPECT_EQ(4, RunHousecat(args, c.env)) << "the documented status for no window";
        EXPECT_FALSE(fs::exists(out));
        EXPECT_FALSE(fs::exists(dir / "data")) << "stopped before running anything";
    }
}
