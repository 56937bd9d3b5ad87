#pragma once

#include <memory>
#include <string>

#include "engine/render/gl/RenderSurface.h"

struct SDL_Window;

namespace engine {

// The window opens at this size and can then be resized or made full-screen (F11) by the player.
struct WindowOptions {
    std::string title = "House Cat";
    int width = 1280;
    int height = 720;
    bool hidden = false;
    bool fullscreen = false;
    bool vsync = true;
};

// An SDL window with an OpenGL 3.3 core context, current on the calling thread. Holds the SDL video
// subsystem for as long as it lives.
class DesktopWindow : public RenderSurface {
public:
    // Nullptr with `error` set when there is no display or no GL 3.3 context to be had.
    static std::unique_ptr<DesktopWindow> Open(const WindowOptions& options, std::string& error);
    ~DesktopWindow() override;
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    void MakeCurrent() override;
    void Present() override;
    void DrawableSize(int& width, int& height) const override;
    // The window's size in screen coordinates (mouse events use these).
    void WindowSize(int& width, int& height) const;
    // Full-screen at the desktop's resolution, or back to the window it was. False when the
    // video driver refused.
    bool SetFullscreen(bool on);
    bool fullscreen() const;
    // Swaps wait for the display: the swap interval the driver accepted is not 0.
    bool vsync() const;
    // The display's refresh rate in Hz, 0 when the driver does not say.
    int refreshRate() const;

    SDL_Window* handle() const { return window_; }
    unsigned id() const;

private:
    DesktopWindow() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool videoStarted_ = false;
};

// True when a window can be opened: an X or Wayland display is named, or SDL is told to draw
// offscreen.
bool HasDisplay();

}  // namespace engine
