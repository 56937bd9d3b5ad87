/*
 * Creates an SDL window with its OpenGL context and answers questions about its size, mode and
 * pacing. Open works in stages (video subsystem, window, context, swap interval) and records each
 * as it succeeds, so the destructor can undo a partly opened window as well as a complete one. The
 * remaining methods pass straight to SDL and need a window that Open returned.
 */
#include "engine/desktop/DesktopWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {
// Below this the HUD no longer fits at any scale.
constexpr int kMinWidth = 480;
constexpr int kMinHeight = 270;

// A variable that is set but empty counts as not set.
bool EnvSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}
}  // namespace

// Looks only at the environment, so it can be asked before SDL is started.
bool HasDisplay() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && std::strcmp(driver, "offscreen") == 0) return true;
    return EnvSet("DISPLAY") || EnvSet("WAYLAND_DISPLAY");
}

// Every early return destroys w, and its destructor releases just the stages reached so far. The
// SDL error text is copied first, before that cleanup can change it.
std::unique_ptr<DesktopWindow> DesktopWindow::Open(const WindowOptions& options, std::string& error) {
    std::unique_ptr<DesktopWindow> w(new DesktopWindow());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no video: ") + SDL_GetError();
        return nullptr;
    }
    w->videoStarted_ = true;
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, flags);
    if (!w->window_) {
        error = std::string("no window: ") + SDL_GetError();
        return nullptr;
    }
    // A window asked for below the usual minimum keeps its own size as the limit: 320 by 200 gives
    // a minimum of 320 by 200.
    SDL_SetWindowMinimumSize(w->window_, std::min(kMinWidth, options.width),
                             std::min(kMinHeight, options.height));
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(w->window_, w->context_);
    // Adaptive sync where offered, plain vsync otherwise; neither is required.
    if (options.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    // Set explicitly, since a driver may start with vsync on.
    if (!options.vsync) SDL_GL_SetSwapInterval(0);
    return w;
}

DesktopWindow::~DesktopWindow() {
    // Reverse order of creation: the context belongs to the window, and the window to the video
    // subsystem.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void DesktopWindow::MakeCurrent() {
    if (SDL_GL_GetCurrentContext() != context_) SDL_GL_MakeCurrent(window_, context_);
}

void DesktopWindow::Present() {
    SDL_GL_SwapWindow(window_);
}

// Size in pixels, which on a high-DPI display can be larger than WindowSize reports.
void DesktopWindow::DrawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

void DesktopWindow::WindowSize(int& width, int& height) const {
    SDL_GetWindowSize(window_, &width, &height);
}

bool DesktopWindow::SetFullscreen(bool on) {
    return SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}

bool DesktopWindow::fullscreen() const {
    // The desktop flag contains the plain full-screen bit, so this is true for either kind of
    // full-screen.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool DesktopWindow::vsync() const {
    // Offscreen drawing accepts a swap interval but has no display to wait for.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "offscreen") == 0) return false;
    // Adaptive sync reports -1 and so counts as vsync too.
    return SDL_GL_GetSwapInterval() != 0;
}

// Asks about the display the window is on now. FrameLimiter::ForDisplay turns the 0 of a failed
// query into its assumed rate.
int DesktopWindow::refreshRate() const {
    SDL_DisplayMode mode{};
    int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

unsigned DesktopWindow::id() const {
    return SDL_GetWindowID(window_);
}

}  // namespace engine
