/*
 * Turns SDL events and controller state into the engine's input, once per Poll. Events are handled
 * first and update held buttons, focus and the released_ flag; the sticks are then read directly,
 * and mouse capture is settled last from the result. Positions and deltas reach InputModule in
 * drawable pixels with y pointing up, whereas SDL reports window units with y pointing down.
 * captured_ mirrors SDL's relative mouse mode, and released_ records that the player let go of the
 * mouse with Escape.
 */
#include "engine/desktop/DesktopInput.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/desktop/DesktopWindow.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/log/Log.h"
#include "engine/render/gl/OverlayLayout.h"
#include "engine/sdk/SdkModule.h"
#include "engine/ui/UIModule.h"

namespace engine {

namespace {

constexpr float kStickDeadZone = 0.2f;
// Right-stick look, in mouse pixels per second at full tilt.
constexpr float kStickLookSpeed = 900.0f;
constexpr float kTriggerPressed = 0.5f;

// Rescales what lies beyond the dead zone, so movement starts from 0 instead of jumping to 0.2: a
// raw tilt of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5. The clamp is for -32768, which would otherwise
// fall just below -1.
float StickValue(Sint16 raw) {
    float v = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
    if (std::fabs(v) < kStickDeadZone) return 0.0f;
    return (v - std::copysign(kStickDeadZone, v)) / (1.0f - kStickDeadZone);
}

const char* ButtonFor(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return "Jump";
        case SDL_CONTROLLER_BUTTON_X:
            return "Attack";
        case SDL_CONTROLLER_BUTTON_Y:
            return "Interact";
        case SDL_CONTROLLER_BUTTON_B:
            return "Drop";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return "Throw";
        // Two physical buttons share one name, which is why presses are counted per name in
        // heldButtons_.
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return "Sprint";
        default:
            return nullptr;
    }
}

}  // namespace

DesktopInput::DesktopInput(Engine& engine, DesktopWindow& window)
    : engine_(engine), input_(engine.Module<InputModule>()), window_(window) {
    // A window means a desk: keys and mouse until a touch or a controller says otherwise.
    input_.UseSource(InputSource::KeyboardMouse);
    // Remembered so that the destructor only shuts down a subsystem that did start; keyboard and
    // mouse work without it.
    controllersStarted_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!controllersStarted_) Log::Warn(std::string("no game controller support: ") + SDL_GetError());
    SyncScreenSize();
}

// The mouse is given back first, and the controllers are closed while their subsystem is still
// running.
DesktopInput::~DesktopInput() {
    SetCaptured(false);
    for (auto& [id, c] : controllers_) SDL_GameControllerClose(c);
    if (controllersStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Lower-cases SDL's key name, so the comparisons in Handle must use lower case, as in "escape" and
// "f11". The lambda takes unsigned char because tolower is undefined for negative values.
std::string DesktopInput::KeyName(int keycode) {
    std::string name = SDL_GetKeyName(static_cast<SDL_Keycode>(keycode));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

// Capture is updated after the events so that an Escape or a recapturing click takes effect in the
// same frame.
void DesktopInput::Poll(float unscaledDt) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
    UpdateSticks(unscaledDt);
    UpdateCapture();
}

void DesktopInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            engine_.Quit();
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(event);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // The system's auto-repeat is dropped, so a held key counts as one press.
            if (event.key.repeat) break;
            bool down = event.type == SDL_KEYDOWN;
            std::string name = KeyName(event.key.keysym.sym);
            // Only marks the mouse as released; UpdateCapture does the releasing. The key press
            // still reaches the game.
            if (down && name == "escape" && captured_) released_ = true;
            if (down && name == "f11") ToggleFullscreen();
            input_.SetKey(name, down);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
            HandleMouseButton(event, true);
            break;
        case SDL_MOUSEBUTTONUP:
            HandleMouseButton(event, false);
            break;
        case SDL_MOUSEMOTION:
            HandleMouseMotion(event);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* c = SDL_GameControllerOpen(event.cdevice.which)) {
                // SDL gives a device index when a controller is added but an instance id when it
                // is removed, so the map is keyed by instance id for the removal lookup to match.
                controllers_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c))] = c;
                Log::Info(std::string("game controller: ") + SDL_GameControllerName(c));
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = controllers_.find(event.cdevice.which); it != controllers_.end()) {
                SDL_GameControllerClose(it->second);
                controllers_.erase(it);
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            HandleControllerButton(event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        default:
            break;
    }
}

void DesktopInput::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            SyncScreenSize();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Keys held while focus went elsewhere never see their release.
            input_.ReleaseAll();
            // These counts must go together with the input state: UpdateSticks reads them every
            // frame, and a stale count would press Attack or Throw again.
            heldButtons_.clear();
            SetCaptured(false);
            if (!paused_) engine_.Pause(true);
            paused_ = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            // Window managers also send a first gain at start: only a real return resumes.
            if (paused_) engine_.Pause(false);
            paused_ = false;
            break;
        case SDL_WINDOWEVENT_CLOSE:
            engine_.Quit();
            break;
        default:
            break;
    }
}

// The size is synced even after a refusal, which then just sets the current size again.
void DesktopInput::ToggleFullscreen() {
    if (!window_.SetFullscreen(!window_.fullscreen())) {
        Log::Warn(std::string("full-screen refused: ") + SDL_GetError());
    }
    SyncScreenSize();
}

void DesktopInput::SyncScreenSize() {
    int w = 0, h = 0;
    window_.DrawableSize(w, h);
    Screen::SetResolution(w, h);
}

// The order of the checks matters: a press on the ad's close button closes it, other presses
// during the ad are swallowed, and only then can a press take the mouse back. Releases skip these
// checks, so a button already held when the ad appeared still comes up.
void DesktopInput::HandleMouseButton(const SDL_Event& event, bool down) {
    int button = event.button.button == SDL_BUTTON_LEFT     ? 0
                 : event.button.button == SDL_BUTTON_RIGHT  ? 1
                 : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                            : -1;
    if (button < 0) return;
    if (down && AdClosePressed(event.button.x, event.button.y)) return;
    if (down && SdkModule::Get().ShowingFullScreenAd()) return;
    if (down && released_) {
        // This click only takes the mouse back; the game does not see it.
        released_ = false;
        return;
    }
    // SDL also reports touches as mouse events with a special id; telling them apart keeps a
    // finger from switching the input source to keyboard and mouse.
    const bool touch = event.button.which == SDL_TOUCH_MOUSEID;
    input_.SetMouseButton(button, down, touch ? InputSource::Touch : InputSource::KeyboardMouse);
}

void DesktopInput::HandleMouseMotion(const SDL_Event& event) {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    window_.WindowSize(ww, wh);
    window_.DrawableSize(dw, dh);
    // The drawable can have more pixels than the window has units. With an 800x600 window and a
    // 1600x1200 drawable both scales are 2, so a pointer at (50, 100) becomes (100, 1200 - 200) =
    // (100, 1000).
    float sx = ww > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1.0f;
    float sy = wh > 0 ? static_cast<float>(dh) / static_cast<float>(wh) : 1.0f;
    const bool touch = event.motion.which == SDL_TOUCH_MOUSEID;
    input_.AddMouseDelta(
        {static_cast<float>(event.motion.xrel) * sx, -static_cast<float>(event.motion.yrel) * sy},
        touch ? InputSource::Touch : InputSource::KeyboardMouse);
    // While captured, only the deltas carry movement; the position stays at the centre where
    // SetCaptured put it.
    if (captured_) {
        input_.SetMousePosition({static_cast<float>(dw) * 0.5f, static_cast<float>(dh) * 0.5f});
    } else {
        input_.SetMousePosition({static_cast<float>(event.motion.x) * sx,
                                 static_cast<float>(dh) - static_cast<float>(event.motion.y) * sy});
    }
}

void DesktopInput::HandleControllerButton(int button, bool down) {
    const char* name = ButtonFor(button);
    if (!name) return;
    int& held = heldButtons_[name];
    // With both Sprint buttons down the count is 2, and letting go of one leaves 1, so Sprint
    // stays held. The floor of 0 absorbs releases that arrive after a focus loss has cleared the
    // counts.
    held = std::max(0, held + (down ? 1 : -1));
    if (down) input_.UseSource(InputSource::Controller);
    input_.SetVirtualButton(name, held > 0);
}

// Merges all connected controllers: sticks add up and the stronger trigger wins. Stick y is
// subtracted because SDL's axis grows downwards.
void DesktopInput::UpdateSticks(float unscaledDt) {
    float lx = 0, ly = 0, rx = 0, ry = 0, lt = 0, rt = 0;
    for (auto& [id, c] : controllers_) {
        lx += StickValue(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX));
        ly -= StickValue(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY));
        rx += StickValue(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_RIGHTX));
        ry -= StickValue(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_RIGHTY));
        lt = std::max(lt, SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERLEFT) / 32767.0f);
        rt = std::max(rt, SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) / 32767.0f);
    }
    if (controllers_.empty()) return;
    // Resting sticks have already been cut to 0 by the dead zone, so an idle controller doesn't
    // take the source away from the mouse or touch.
    if (lx != 0 || ly != 0 || rx != 0 || ry != 0 || lt > kTriggerPressed || rt > kTriggerPressed)
        input_.UseSource(InputSource::Controller);
    input_.SetVirtualAxis("Horizontal", std::clamp(lx, -1.0f, 1.0f));
    input_.SetVirtualAxis("Vertical", std::clamp(ly, -1.0f, 1.0f));
    // The look axes are per-frame deltas, so the stick's rate is turned into this frame's share,
    // scaled like the mouse binding (0.1 per pixel).
    input_.SetVirtualAxis("Mouse X", rx * kStickLookSpeed * unscaledDt * 0.1f);
    // At full tilt and 60 frames a second this gives 900 / 60 * 0.1 = 1.5 per frame.
    input_.SetVirtualAxis("Mouse Y", ry * kStickLookSpeed * unscaledDt * 0.1f);
    // Trigger and button share the name, so both are combined here; writing the trigger alone
    // would release a button that HandleControllerButton has just pressed.
    input_.SetVirtualButton("Attack", rt > kTriggerPressed || heldButtons_["Attack"] > 0);
    input_.SetVirtualButton("Throw", lt > kTriggerPressed || heldButtons_["Throw"] > 0);
}

// Captures when the game locks the cursor, the player hasn't let go with Escape and no full-screen
// ad needs the pointer.
void DesktopInput::UpdateCapture() {
    bool wanted = Cursor::lockState() == CursorLockMode::Locked && !released_ &&
                  !SdkModule::Get().ShowingFullScreenAd();
    // Once the game unlocks the cursor itself, the Escape is forgotten, so the next lock captures
    // at once without a click.
    if (Cursor::lockState() != CursorLockMode::Locked) released_ = false;
    if (wanted != captured_) SetCaptured(wanted);
    // Relative mode hides the cursor by itself, so the game's visibility setting is applied only
    // outside it.
    if (!captured_) SDL_ShowCursor(Cursor::visible() ? SDL_ENABLE : SDL_DISABLE);
}

// Does nothing when the state is unchanged, so the pointer is centred only at the moment of
// capture.
void DesktopInput::SetCaptured(bool on) {
    if (captured_ == on) return;
    captured_ = on;
    SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE);
    if (on) {
        int w = 0, h = 0;
        window_.DrawableSize(w, h);
        input_.SetMousePosition({static_cast<float>(w) * 0.5f, static_cast<float>(h) * 0.5f});
    }
}

// Returns true when the press hit the close button and is used up. The click is converted to
// drawable pixels with y up, as in HandleMouseMotion, because the button's rectangle is laid out
// from the drawable size.
bool DesktopInput::AdClosePressed(int x, int y) {
    if (!SdkModule::Get().ShowingFullScreenAd()) return false;
    int ww = 0, wh = 0, dw = 0, dh = 0;
    window_.WindowSize(ww, wh);
    window_.DrawableSize(dw, dh);
    float px = ww > 0 ? static_cast<float>(x) * static_cast<float>(dw) / static_cast<float>(ww) : 0.0f;
    float py = wh > 0 ? static_cast<float>(dh) -
                            static_cast<float>(y) * static_cast<float>(dh) / static_cast<float>(wh)
                      : 0.0f;
    if (!gl::Contains(gl::AdCloseButtonRect(dw, dh), px, py)) return false;
    SdkModule::Get().RequestCloseShowingAd();
    return true;
}

}  // namespace engine
