#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>
#include <string>

#include "Demo.h"
#include "app/DesktopRun.h"
#include "engine/core/Engine.h"
#include "engine/data/DataNode.h"
#include "engine/input/InputModule.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/Project.h"
#include "engine/scene/SceneManagerImpl.h"

namespace {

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
};

constexpr float kHeadlessFrame = 1.0f / 60.0f;

int RunHeadless(const Options& o) {
    engine::EngineConfig config;
    config.assetsDir = o.assetsDir;
    config.dataDir = o.dataDir;
    config.offline = o.offline;
    config.seed = o.seed;
    config.headless = true;
    config.manualClock = true;
    engine::Engine engine(config);
    std::string first = o.scene.empty() ? engine.project().firstScene() : o.scene;
    if (first.empty()) throw engine::ContentError(engine.project().file() + ": no first scene");
    if (!o.script.empty()) {
        engine::DataDocument check = engine::DataDocument::ParseFile(o.script);
        engine.Module<engine::InputModule>().Play(
            engine::ScriptedInput::FromJson(check.root().Dump(), o.script));
    }
    std::unique_ptr<Demo> demo;
    if (o.demo) demo = std::make_unique<Demo>(engine, engine.config().assetsDir + "/" + o.demoFile);
    engine.scenes().LoadNow(first);
    int frames = o.frames >= 0
                     ? o.frames
                     : (o.seconds >= 0.0f ? static_cast<int>(o.seconds / kHeadlessFrame + 0.5f) : 600);
    if (demo && o.frames < 0 && o.seconds < 0.0f) frames = 60 * 60 * 10;
    int ran = 0;
    for (; ran < frames && !engine.quitRequested(); ++ran) {
        engine.Frame(kHeadlessFrame);
        if (demo && !demo->AfterFrame()) {
            ++ran;
            break;
        }
    }
    if (demo) {
        std::fputs(demo->ReportText().c_str(), stdout);
        return demo->report().finished ? 0 : 3;
    }
    std::printf("ran %d frames (%.2f s of game time) from scene '%s'\n", ran, engine::Time::time(),
                first.c_str());
    return 0;
}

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
    if (o.headless || o.demo || !housecat::CanOpenWindow()) return housecat::kNoWindow;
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
    app.add_option("--frames", o.frames, "Frames to run, then exit");
    app.add_option("--seconds", o.seconds,
                   "Seconds to run, then exit (game time headless, real time in a window)");
    app.add_option("--scene", o.scene, "Start in this scene");
    app.add_option("--data-dir", o.dataDir, "Folder for saved data");
    app.add_option("--assets", o.assetsDir, "Folder holding project.json");
    app.add_flag("--offline", o.offline, "Behave as if there were no internet connection");
    app.add_option("--seed", o.seed, "Random seed");
    app.add_flag("--demo", o.demo, "Play the scripted demo and print a report");
    app.add_option("--demo-steps", o.demoFile, "Demo steps, relative to the assets folder");
    app.add_option("--script", o.script, "Scripted input timeline (JSON)");
    app.add_option("--screenshot", o.screenshot,
                   "Write the last frame drawn to this PNG file (needs a window)");
    app.add_flag("--uncapped", o.uncapped,
                 "Windowed: draw frames as fast as possible (no vsync, no frame cap)");
    app.add_flag("--fullscreen", o.fullscreen, "Windowed: start full-screen (F11 toggles)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    try {
        if (int code = RunWindowed(o); code != housecat::kNoWindow) return code;
        if (!o.screenshot.empty()) {
            std::fprintf(stderr, "%s", ScreenshotWithoutWindow(o).c_str());
            return housecat::kNoWindow;
        }
        return RunHeadless(o);
    } catch (const engine::ContentError& e) {
        std::fprintf(stderr, "housecat: %s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "housecat: %s\n", e.what());
        return 1;
    }
}
