/*
 * Plays the game in a window. The options become an engine configuration, the engine is built and
 * its project checked, and a desktop session is opened on it before the first scene starts. The
 * session then drives the frames and gathers the timing figures printed at the end. A missing
 * project or first scene throws a ContentError, while a window that cannot be opened is reported
 * through the return value, so the caller can choose another way to run.
 */
#include "app/DesktopRun.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/data/DataNode.h"
#include "engine/desktop/DesktopSession.h"
#include "engine/input/InputModule.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/Project.h"
#include "engine/scene/SceneManagerImpl.h"

namespace housecat {

bool CanOpenWindow() {
    return engine::HasDisplay();
}

int RunDesktop(const DesktopRunOptions& o) {
    engine::EngineConfig config;
    config.assetsDir = o.assetsDir;
    config.dataDir = o.dataDir;
    config.offline = o.offline;
    config.seed = o.seed;
    config.headless = false;
    config.manualClock = false;
    engine::Engine engine(config);
    if (!engine.project().loaded()) {
        throw engine::ContentError(engine.project().file() +
                                   ": no such file (--assets names the folder holding project.json)");
    }
    std::string error;
    auto session =
        engine::DesktopSession::Open(engine, {.fullscreen = o.fullscreen, .vsync = !o.uncapped}, error);
    if (!session) {
        std::fprintf(stderr, "housecat: %s\n", error.c_str());
        return kNoWindow;
    }
    std::string first = o.scene.empty() ? engine.project().firstScene() : o.scene;
    if (first.empty()) throw engine::ContentError(engine.project().file() + ": no first scene");
    // Input is set playing before the first scene starts, so the timeline is in place from the
    // first frame. The file is parsed once here and handed on as text, with its path alongside.
    if (!o.script.empty()) {
        engine::DataDocument script = engine::DataDocument::ParseFile(o.script);
        engine.Module<engine::InputModule>().Play(
            engine::ScriptedInput::FromJson(script.root().Dump(), o.script));
    }
    engine.scenes().StartRun(first);
    bool ok = session->Run(
        {.frames = o.frames, .seconds = o.seconds, .screenshot = o.screenshot, .uncapped = o.uncapped});
    const engine::FrameStats& s = session->stats();
    // The cast truncates, so 0.5 is added to round: a cap of 59.94 prints as 60, not 59.
    std::string pace =
        session->frameCap() > 0.0
            ? "capped at " + std::to_string(static_cast<int>(session->frameCap() + 0.5)) + " fps"
            : std::string("uncapped");
    std::printf("ran %d frames (%s) from scene '%s'; frame time median %.2f ms, 95th percentile %.2f ms\n",
                s.frames, pace.c_str(), first.c_str(), s.medianMs, s.p95Ms);
    if (!o.screenshot.empty() && ok) std::printf("screenshot written to %s\n", o.screenshot.c_str());
    return ok ? 0 : 1;
}

}  // namespace housecat
