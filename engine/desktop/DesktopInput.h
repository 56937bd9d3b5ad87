#pragma once

#include <map>
#include <string>
#include <vector>

union SDL_Event;
struct _SDL_GameController;

namespace engine {

class Engine;
class InputModule;
class DesktopWindow;

// Turns SDL events into the engine's input and application events: keys by lower-case name, mouse
// buttons, position (pixels from the bottom-left) and deltas, typed text for the focused text field,
// the left and right sticks and face buttons of game controllers onto the joystick names, window size
// onto the screen, focus onto pause, and the close button onto quit. F11 toggles full-screen. The
// mouse is captured (relative mode) while the game locks the cursor; Escape lets it go until the next
// click in the window.
class DesktopInput {
public:
    DesktopInput(Engine& engine, DesktopWindow& window);
    ~DesktopInput();
    DesktopInput(const DesktopInput&) = delete;
    DesktopInput& operator=(const DesktopInput&) = delete;

    // Drains the event queue; call once before each frame with that frame's real seconds.
    void Poll(float unscaledDt);
    void Handle(const SDL_Event& event);

    bool captured() const { return captured_; }
    // Key name for an SDL keycode: "w", "space", "left shift", "escape"...
    static std::string KeyName(int keycode);

private:
    void HandleWindow(const SDL_Event& event);
    void HandleMouseButton(const SDL_Event& event, bool down);
    void HandleMouseMotion(const SDL_Event& event);
    void HandleControllerButton(int button, bool down);
    void UpdateSticks(float unscaledDt);
    void UpdateCapture();
    void SetCaptured(bool on);
    void ToggleFullscreen();
    void SyncScreenSize();
    bool AdClosePressed(int x, int y);

    Engine& engine_;
    InputModule& input_;
    DesktopWindow& window_;
    std::map<int, _SDL_GameController*> controllers_;
    std::map<std::string, int> heldButtons_;
    bool captured_ = false;
    // The player let go of the mouse with Escape; a click takes it back.
    bool released_ = false;
    bool controllersStarted_ = false;
    // Focus was lost and the engine told; pause and resume come in pairs.
    bool paused_ = false;
};

}  // namespace engine
