/*
 * Parses the command line and picks one of three ways to run: the preference stress loop, a
 * window, or a headless loop with a fixed time step. The stress loop takes precedence; otherwise
 * the window is tried first, and kNoWindow passes the run on to the headless path unless a
 * screenshot was asked for. The headless loop can play a demo, obey frame or time limits and hash
 * the final world state. Stop signals only set a flag that the loops test between rounds or
 * frames. Errors travel as exceptions to main, which turns them into exit codes.
 */
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Demo.h"
#include "app/DesktopRun.h"
#include "engine/core/Engine.h"
#include "engine/data/DataNode.h"
#include "engine/input/InputModule.h"
#include "engine/input/ScriptedInput.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsModule.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/Project.h"
#include "engine/scene/SceneManagerImpl.h"

namespace {

// A value of -1 in frames, seconds or prefsStress means the option was not given. Zero is a real
// request: no frames at all, or, for prefsStress, rounds without a limit.
struct Options {
    bool headless = false;
    int frames = -1;
    float seconds = -1.0f;
    std::string scene;
    std::string dataDir;
    std::string assetsDir;
    bool offline = false;
    uint32_t seed = 12345;
    bool demo = false;
    std::string demoFile = "demo/demo.json";
    std::string script;
    std::string screenshot;
    bool uncapped = false;
    bool fullscreen = false;
    bool stateHash = false;
    int prefsStress = -1;
};

// Headless runs use a manual clock that moves by this much each frame, so game time depends on the
// frame count and not on the machine's speed.
constexpr float kHeadlessFrame = 1.0f / 60.0f;
// The longest --seconds accepted: about 116 days of game time, well inside an int of frames.
constexpr double kMaxSeconds = 1e7;

// A usage error: exit 2 with the message, as for bad content.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// SIGINT and SIGTERM end a headless run after the current frame (see --help).
volatile std::sig_atomic_t g_stopSignal = 0;
// A signal handler may do very little safely, so it only stores the number in a sig_atomic_t. The
// saving and printing wait until the loop notices it.
extern "C" void OnStopSignal(int sig) { g_stopSignal = sig; }
void CatchStopSignals() {
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
}
// Follows the shell convention of 128 plus the signal: SIGINT (2) gives 130 and SIGTERM (15) gives
// 143. Without a signal the result is 0.
int StopSignalExit() { return g_stopSignal ? 128 + g_stopSignal : 0; }

// Checks what CLI11 cannot: ranges, and that the assets folder holds a project.
void Validate(const Options& o, const CLI::App& app) {
    // The count tells a typed -1 from the default -1: "--frames -1" is refused, while leaving the
    // option out passes.
    if (app.count("--frames") && o.frames < 0) {
        throw UsageError("--frames must be 0 or more, not " + std::to_string(o.frames));
    }
    if (app.count("--seconds")) {
        // The isfinite test is needed for NaN, which compares false with both limits and would
        // otherwise slip through to the frame calculation.
        if (!std::isfinite(o.seconds) || o.seconds < 0.0f || o.seconds > kMaxSeconds) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%g", static_cast<double>(o.seconds));
            throw UsageError(std::string("--seconds must be a number from 0 to 1e7, not ") + buf);
        }
    }
    if (app.count("--prefs-stress") && o.prefsStress < 0) {
        throw UsageError("--prefs-stress must be 0 or more");
    }
}

// With an assets folder "data", the default steps file becomes "data/demo/demo.json"; an absolute
// path is used untouched.
std::string DemoStepsFile(const Options& o, const std::string& assetsDir) {
    return std::filesystem::path(o.demoFile).is_absolute() ? o.demoFile : assetsDir + "/" + o.demoFile;
}

void RequireProject(engine::Engine& engine) {
    if (!engine.project().loaded()) {
        throw engine::ContentError(engine.project().file() +
                                   ": no such file (--assets names the folder holding project.json)");
    }
}

// FNV-1a over the world's state: every object's name, activity and world pose, in id order, then
// every stored preference in key order. Equal for two runs that played the same.
struct StateHash {
    uint64_t h = 1469598103934665603ull;
    void Bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    // The terminating zero is hashed too, so it separates neighbouring texts: "ab" then "c" gives
    // different bytes from "a" then "bc".
    void Text(const std::string& s) { Bytes(s.data(), s.size() + 1); }
    void Float(float f) {
        // The comparison holds for both zeros, so the assignment clears the sign bit that would
        // otherwise change the hashed bytes.
        if (f == 0.0f) f = 0.0f;  // -0 and 0 are one pose
        Bytes(&f, sizeof f);
    }
};

// Objects without a transform are neither hashed nor counted, and preferences are included only
// when a store is current. Poses are hashed by their exact bits, so the smallest difference in a
// float changes the result. Altering the order or choice of fields makes new hashes incomparable
// with earlier ones.
std::string WorldStateHash(engine::Engine& engine) {
    StateHash hash;
    size_t objects = 0;
    for (const auto& [id, obj] : engine.objects()) {
        const engine::Transform* t = obj->transform();
        if (!t) continue;
        hash.Text(obj->name());
        unsigned char active = obj->activeInHierarchy() ? 1 : 0;
        hash.Bytes(&active, 1);
        engine::Vector3 p = t->position();
        engine::Quaternion q = t->rotation();
        for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) hash.Float(f);
        ++objects;
    }
    size_t values = 0;
    if (const engine::PrefsStore* store = engine::Prefs::current()) {
        for (const auto& [key, value] : store->Snapshot()) {
            hash.Text(key);
            hash.Text(value);
            ++values;
        }
    }
    char buf[128];
    std::snprintf(buf, sizeof buf, "state hash %016llx (%zu objects, %zu stored values)",
                  static_cast<unsigned long long>(hash.h), objects, values);
    return buf;
}

// --prefs-stress: writes known values, commits each round and prints what it committed, so a
// test that kills the process can check every printed value survived.
int RunPrefsStress(const Options& o) {
    engine::EngineConfig config;
    config.assetsDir = o.assetsDir;
    config.dataDir = o.dataDir;
    config.offline = true;
    config.seed = o.seed;
    config.headless = true;
    config.manualClock = true;
    engine::Engine engine(config);
    // Flushed at once, because buffered output would be lost if the process were killed, and the
    // reader needs this path to find the store.
    std::printf("prefs %s\n", engine::PrefsModule::StoreFile(engine.config()).string().c_str());
    std::fflush(stdout);
    for (int i = 0; (o.prefsStress == 0 || i < o.prefsStress) && !g_stopSignal; ++i) {
        // Keys repeat every 500 rounds, which bounds the store's size while still overwriting old
        // values: round 500 writes "stress.0" again, now with 500 as its int and 250.0 as its
        // float.
        std::string key = "stress." + std::to_string(i % 500);
        engine::Prefs::SetInt(key + ".int", i);
        engine::Prefs::SetFloat(key + ".float", static_cast<float>(i) * 0.5f);
        engine::Prefs::SetString(key + ".text", "round " + std::to_string(i));
        engine::Prefs::SetInt("stress.last", i);
        // The save must come before the print. A printed round then stands for a finished save
        // call, and a kill between the two merely leaves a round unreported.
        engine::Prefs::Save();
        std::printf("committed %d\n", i);
        std::fflush(stdout);
    }
    return StopSignalExit();
}

int RunHeadless(const Options& o) {
    engine::EngineConfig config;
    config.assetsDir = o.assetsDir;
    config.dataDir = o.dataDir;
    config.offline = o.offline;
    config.seed = o.seed;
    config.headless = true;
    config.manualClock = true;
    engine::Engine engine(config);
    RequireProject(engine);
    std::string first = o.scene.empty() ? engine.project().firstScene() : o.scene;
    if (first.empty()) throw engine::ContentError(engine.project().file() + ": no first scene");
    if (!o.script.empty()) {
        engine::DataDocument check = engine::DataDocument::ParseFile(o.script);
        engine.Module<engine::InputModule>().Play(
            engine::ScriptedInput::FromJson(check.root().Dump(), o.script));
    }
    // Declared after the engine, so it is destroyed before the engine it was given. It is also
    // built before the first scene starts.
    std::unique_ptr<Demo> demo;
    if (o.demo) demo = std::make_unique<Demo>(engine, DemoStepsFile(o, engine.config().assetsDir));
    engine.scenes().StartRun(first);
    // An explicit frame count wins over seconds, and with neither the run lasts 600 frames, or 10
    // seconds of game time. Rounding matters because the float step is slightly more than 1/60:
    // 2.5 seconds divides to just under 150, which truncation would turn into 149.
    int frames = o.frames >= 0
                     ? o.frames
                     : (o.seconds >= 0.0f
                            ? static_cast<int>(std::llround(static_cast<double>(o.seconds) / kHeadlessFrame))
                            : 600);
    // A demo without an explicit limit gets 36000 frames, ten minutes of game time, as a ceiling;
    // it normally ends earlier, when AfterFrame returns false.
    if (demo && o.frames < 0 && o.seconds < 0.0f) frames = 60 * 60 * 10;
    int ran = 0;
    for (; ran < frames && !engine.quitRequested() && !g_stopSignal; ++ran) {
        engine.Frame(kHeadlessFrame);
        if (const std::string& failed = engine.scenes().loadFailure(); !failed.empty()) {
            // A scene that could not be loaded leaves the run on whatever showed before it.
            throw engine::ContentError("a scene could not be loaded: " + failed);
        }
        if (demo && !demo->AfterFrame()) {
            // The break skips the loop's own increment, so the frame just played is counted here.
            ++ran;
            break;
        }
    }
    // Tested before the demo report, so an interrupted demo exits with the signal's code and
    // prints neither report nor hash.
    if (g_stopSignal) {
        engine::Prefs::Save();
        std::printf("stopped by signal %d after %d frames\n", static_cast<int>(g_stopSignal), ran);
        return StopSignalExit();
    }
    if (demo) {
        std::fputs(demo->ReportText().c_str(), stdout);
        if (o.stateHash) std::printf("%s\n", WorldStateHash(engine).c_str());
        return demo->report().finished ? 0 : 3;
    }
    std::printf("ran %d frames (%.2f s of game time) from scene '%s'\n", ran, engine::Time::time(),
                first.c_str());
    if (o.stateHash) std::printf("%s\n", WorldStateHash(engine).c_str());
    return 0;
}

// Gives the first reason that applies, in the order RunWindowed tests them. If a window seemed
// possible and neither option ruled it out, opening it must have failed.
std::string ScreenshotWithoutWindow(const Options& o) {
    std::string why = o.headless ? "--headless runs without one"
                      : o.demo   ? "--demo runs without one"
                      : housecat::CanOpenWindow()
                          ? "the window could not be opened"
                          : "there is no display (no DISPLAY or WAYLAND_DISPLAY; run under "
                            "xvfb-run, or set SDL_VIDEODRIVER=offscreen)";
    return "housecat: --screenshot needs a window to draw in, and " + why + "; nothing was run or written\n";
}

// The window when there is a display; kNoWindow sends the run to the headless path.
int RunWindowed(const Options& o) {
    // Here kNoWindow is not an error, only the answer that no window run took place. Any other
    // code means the run happened and is final.
    if (o.headless || o.demo || !housecat::CanOpenWindow()) return housecat::kNoWindow;
    // Designated initializers must follow the order in which DesktopRunOptions declares its
    // fields, so reordering that struct means reordering this list.
    return housecat::RunDesktop({.scene = o.scene,
                                 .dataDir = o.dataDir,
                                 .assetsDir = o.assetsDir,
                                 .screenshot = o.screenshot,
                                 .script = o.script,
                                 .offline = o.offline,
                                 .seed = o.seed,
                                 .frames = o.frames,
                                 .seconds = o.seconds,
                                 .uncapped = o.uncapped,
                                 .fullscreen = o.fullscreen});
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"A house cat, a granny and a lot of broken plates."};
    Options o;
    app.add_flag("--headless", o.headless, "Run without a window");
    app.footer(
        "Exit codes: 0 done; 1 an unexpected error; 2 bad content or a bad command line (the message "
        "names the file and field, or the option; also a scene that could not be loaded during the run); 3 "
        "the demo did not finish; 4 no window where one was needed; 130/143 a headless run ended by SIGINT "
        "(Ctrl-C) or SIGTERM after its current frame, preferences saved.");
    app.add_option("--frames", o.frames, "Frames to run, then exit (0 or more)");
    app.add_option("--seconds", o.seconds,
                   "Seconds to run, then exit, 0 to 1e7 (game time headless, real time in a window)");
    app.add_option("--scene", o.scene, "Start in this scene");
    app.add_option("--data-dir", o.dataDir, "Folder for saved data");
    app.add_option("--assets", o.assetsDir, "Folder holding project.json");
    app.add_flag("--offline", o.offline, "Behave as if there were no internet connection");
    app.add_option("--seed", o.seed, "Random seed");
    app.add_flag("--demo", o.demo, "Play the scripted demo and print a report");
    app.add_option("--demo-steps", o.demoFile, "Demo steps: an absolute path, or relative to the assets folder");
    app.add_flag("--state-hash", o.stateHash,
                 "Headless: print a hash of the final world state (every object's pose, every stored value)");
    app.add_option("--prefs-stress", o.prefsStress,
                   "Test mode: write and commit N rounds of known preferences (0: until stopped), printing "
                   "'committed I' after each commit; for the kill test");
    app.add_option("--script", o.script, "Scripted input timeline (JSON)");
    app.add_option("--screenshot", o.screenshot,
                   "Write the last frame drawn to this PNG file (needs a window)");
    app.add_flag("--uncapped", o.uncapped,
                 "Windowed: draw frames as fast as possible (no vsync, no frame cap)");
    app.add_flag("--fullscreen", o.fullscreen, "Windowed: start full-screen (F11 toggles)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 also reports --help by throwing, so this path prints the help text as well as
        // parse errors.
        return app.exit(e);
    }
    try {
        Validate(o, app);
        if (o.prefsStress >= 0) {
            CatchStopSignals();
            return RunPrefsStress(o);
        }
        // A window ends on its own quit event (SDL turns Ctrl-C into one).
        if (int code = RunWindowed(o); code != housecat::kNoWindow) return code;
        // Reached only when no window run took place. The request is refused before any headless
        // frame is played, since that path would finish without writing a picture.
        if (!o.screenshot.empty()) {
            std::fprintf(stderr, "%s", ScreenshotWithoutWindow(o).c_str());
            return housecat::kNoWindow;
        }
        CatchStopSignals();
        return RunHeadless(o);
    } catch (const UsageError& e) {
        // UsageError derives from std::runtime_error, so its handler has to stay ahead of the
        // std::exception one, which would turn a bad option into exit code 1.
        std::fprintf(stderr, "housecat: %s (see --help)\n", e.what());
        return 2;
    } catch (const engine::ContentError& e) {
        std::fprintf(stderr, "housecat: %s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "housecat: %s\n", e.what());
        return 1;
    }
}
