#include "GlFixture.h"

#include <cmath>
#include <cstdlib>

#include "engine/desktop/DesktopWindow.h"
#include "engine/input/Input.h"
#include "engine/render/gl/RenderModule.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine::test {

namespace {
// Before SDL and Mesa read them; a driver already chosen by the environment wins. The software
// rasteriser draws on this thread and keeps no shader cache, so no driver thread is still winding
// down when the leak checker stops the process at exit (it can crash on one).
const bool kOffscreen = [] {
    return setenv("SDL_VIDEODRIVER", "offscreen", 0) == 0 && setenv("LP_NUM_THREADS", "0", 0) == 0 &&
           setenv("MESA_SHADER_CACHE_DISABLE", "true", 0) == 0;
}();
// Mesa keeps some of its allocations (shader caches, driver state) until it is unloaded, after the
// leak check looks; they are not ours. Every GL call of a test happens between SetUp and TearDown,
// on this thread, so allocations made there are left out of the check.
void IgnoreDriverAllocations(bool ignore) {
#if defined(__SANITIZE_ADDRESS__)
    if (ignore) {
        __lsan_disable();
    } else {
        __lsan_enable();
    }
#else
    (void)ignore;
#endif
}

}  // namespace

void GlFixture::SetUp() {
    (void)kOffscreen;
    std::string error;
    IgnoreDriverAllocations(true);
    ignoring_ = true;
    auto window = DesktopWindow::Open(
        {.title = "test", .width = kWidth, .height = kHeight, .hidden = true, .vsync = false}, error);
    if (!window) GTEST_SKIP() << "no OpenGL context: " << error;
    Screen::SetResolution(kWidth, kHeight);
    sandbox.engine().Module<RenderModule>().SetSurface(std::move(window));
}

void GlFixture::TearDown() {
    sandbox.engine().Module<RenderModule>().SetSurface(nullptr);
    if (ignoring_) IgnoreDriverAllocations(false);
}

const CapturedFrame& GlFixture::DrawFrame() {
    auto& render = sandbox.engine().Module<RenderModule>();
    render.CaptureNextFrame();
    sandbox.Step();
    return render.capturedFrame();
}

float GlFixture::Distance(Color a, Color b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

}  // namespace engine::test
