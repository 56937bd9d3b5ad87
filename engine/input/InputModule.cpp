/*
 * Collects raw input as it arrives and turns it into a steady picture for each frame. The setters
 * change live state (keys_, mouse_, virtualButtons_, pendingDelta_), and OnInputPhase copies it
 * into frame_ after moving the old picture to prev_. Named axes and buttons are resolved against
 * those snapshots through the loaded bindings, and presses and releases are the differences
 * between the two. The static Input and Screen calls forward to the current engine's module and
 * return neutral values when there is none.
 */
#include "engine/input/InputModule.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Project.h"

namespace engine {

HC_ENGINE_MODULE(InputModule, 20)

namespace {
InputModule* Module() {
    if (!Engine::HasCurrent() || !Engine::Current().HasModule<InputModule>()) return nullptr;
    return &Engine::Current().Module<InputModule>();
}

// Lets a binding give one name as a plain string or several as a list.
std::vector<std::string> Names(const DataNode& n) {
    std::vector<std::string> out;
    if (n.IsString()) out.push_back(n.AsString());
    for (size_t i = 0; i < n.size(); ++i) out.push_back(n[i].AsString());
    return out;
}

// The joystick names the game reads, bound to keyboard and mouse unless the project says otherwise.
const char* kDefaultBindings = R"({
  "axes": [
    {"name": "Horizontal", "positive": ["d", "right"], "negative": ["a", "left"]},
    {"name": "Vertical", "positive": ["w", "up"], "negative": ["s", "down"]},
    {"name": "Mouse X", "mouse": "x", "sensitivity": 0.1},
    {"name": "Mouse Y", "mouse": "y", "sensitivity": 0.1}
  ],
  "buttons": [
    {"name": "Jump", "keys": ["space"]},
    {"name": "Sprint", "keys": ["left shift"]},
    {"name": "Attack", "keys": ["mouse 0"]},
    {"name": "Interact", "keys": ["e"]},
    {"name": "Drop", "keys": ["q"]},
    {"name": "Throw", "keys": ["f", "mouse 1"]}
  ]
})";
}  // namespace

void InputModule::OnAttach(Engine& engine) {
    LoadBindings(engine);
}

void InputModule::LoadBindings(Engine& engine) {
    DataDocument defaults = DataDocument::Parse(kDefaultBindings, "default input bindings");
    DataNode section = engine.project().Section("input");
    // The project's section replaces the defaults as a whole. A project that lists only axes gets
    // no default buttons. The defaults document stays in scope because root may refer to it.
    DataNode root = section.valid() ? section : defaults.root();
    try {
        DataNode axes = root["axes"];
        for (size_t i = 0; i < axes.size(); ++i) {
            AxisBinding a;
            a.name = axes[i]["name"].AsString();
            a.positive = Names(axes[i]["positive"]);
            a.negative = Names(axes[i]["negative"]);
            // Any value other than "y" is read as the x axis.
            if (axes[i].Has("mouse")) a.mouseAxis = axes[i]["mouse"].AsString() == "y" ? 'y' : 'x';
            if (axes[i].Has("sensitivity"))
                a.sensitivity = static_cast<float>(axes[i]["sensitivity"].AsDouble());
            axes_.push_back(std::move(a));
        }
        DataNode buttons = root["buttons"];
        for (size_t i = 0; i < buttons.size(); ++i) {
            buttons_.push_back({buttons[i]["name"].AsString(), Names(buttons[i]["keys"])});
        }
    } catch (const ContentError& e) {
        // Adds the project file and section to the message, so a bad binding can be found.
        throw ContentError(engine.project().file() + ": input: " + e.what());
    }
}

// The order matters: finished taps are released, the script adds its input, and only then is the
// snapshot taken. Script input is therefore visible in the same frame.
void InputModule::OnInputPhase(float unscaledDt) {
    clock_ += unscaledDt;
    // A tap is seen by exactly the frame after it was made (also when made between frames), then released.
    for (auto& t : shownTaps_) {
        // A button tapped again since the last frame stays down for another one. A single tap
        // before frame 2 is in that frame's snapshot and is erased at the start of frame 3.
        if (!tapped_.count(t)) virtualButtons_.erase(t);
    }
    shownTaps_.clear();
    if (script_) script_->Apply(*this, clock_);
    // Must come before frame_ is refilled, or every press and release would compare equal.
    prev_ = frame_;
    frame_.keys = keys_;
    std::copy(std::begin(mouse_), std::end(mouse_), std::begin(frame_.mouse));
    // Bindings see a mouse button only while it is unclaimed; frame_.mouse keeps the real state.
    for (int i = 0; i < 3; ++i) frame_.boundMouse[i] = mouse_[i] && !claimed_[i];
    frame_.buttons = virtualButtons_;
    // shownTaps_ was emptied above, so the swap also leaves tapped_ empty for new taps.
    shownTaps_.swap(tapped_);
    // Movement from all events since the last phase is handed over once, then counting starts
    // again from zero.
    frameDelta_ = pendingDelta_;
    pendingDelta_ = {};
}

void InputModule::SetKey(const std::string& key, bool down) {
    if (down) {
        keys_.insert(key);
        // Only a press changes the source; letting go of a key says nothing about what the player
        // uses now.
        lastSource_ = InputSource::KeyboardMouse;
    } else {
        keys_.erase(key);
    }
}

void InputModule::SetMouseButton(int button, bool down, InputSource from) {
    if (button < 0 || button >= 3) return;
    mouse_[button] = down;
    if (down) lastSource_ = from;
    // A claim lasts for one press, so the next click reaches the bindings again.
    if (!down) claimed_[button] = false;
}

void InputModule::SetMousePosition(Vector2 pixels) {
    mousePos_ = pixels;
}
void InputModule::AddMouseDelta(Vector2 pixels, InputSource from) {
    pendingDelta_ += pixels;
    // An event without movement must not take the source away from a controller or touch.
    if (pixels.x != 0.0f || pixels.y != 0.0f) lastSource_ = from;
}

void InputModule::SetVirtualAxis(const std::string& axis, float value) {
    // The value holds across frames until it is written again or ReleaseAll clears it.
    virtualAxes_[axis] = value;
}

void InputModule::SetVirtualButton(const std::string& button, bool pressed) {
    if (pressed) {
        virtualButtons_.insert(button);
    } else {
        virtualButtons_.erase(button);
    }
}

void InputModule::TapVirtualButton(const std::string& button) {
    virtualButtons_.insert(button);
    tapped_.insert(button);
}

// Clears the live state but not frame_, so the next phase still reports the releases of what was
// held.
void InputModule::ReleaseAll() {
    keys_.clear();
    virtualButtons_.clear();
    virtualAxes_.clear();
    std::fill(std::begin(mouse_), std::end(mouse_), false);
    std::fill(std::begin(claimed_), std::end(claimed_), false);
}

// Takes a held button away from the named bindings, so a click used elsewhere does not also
// trigger "Attack". A button that is not down cannot be claimed in advance.
void InputModule::ClaimMouseButton(int button) {
    if (button < 0 || button >= 3 || !mouse_[button]) return;
    claimed_[button] = true;
    // Takes effect in the current frame too, for code that reads the bindings after this call.
    frame_.boundMouse[button] = false;
}

void InputModule::Play(ScriptedInput script) {
    script_ = std::make_unique<ScriptedInput>(std::move(script));
    // Script time counts from this call, not from the engine's start.
    clock_ = 0.0;
}

// A virtual axis wins unless it is exactly 0, which lets the keyboard through. After that the
// first binding with the name decides.
float InputModule::Axis(const std::string& name) const {
    auto v = virtualAxes_.find(name);
    if (v != virtualAxes_.end() && v->second != 0.0f) return v->second;
    for (const AxisBinding& a : axes_) {
        if (a.name != name) continue;
        // Mouse axes are not clamped: 25 pixels at sensitivity 0.1 read as 2.5.
        if (a.mouseAxis) return (a.mouseAxis == 'x' ? frameDelta_.x : frameDelta_.y) * a.sensitivity;
        float value = 0.0f;
        for (auto& k : a.positive) value += frame_.keys.count(k) ? 1.0f : 0.0f;
        for (auto& k : a.negative) value -= frame_.keys.count(k) ? 1.0f : 0.0f;
        // Opposite keys cancel to 0, and two keys for the same direction, such as "d" and "right",
        // still give 1.
        return std::clamp(value, -1.0f, 1.0f);
    }
    return 0.0f;
}

// Takes the snapshot as an argument so the same rules judge this frame and the previous one.
// Unlike Axis, it tries every binding with the name.
bool InputModule::ButtonIn(const std::string& name, const Snapshot& s) const {
    if (s.buttons.count(name)) return true;
    for (const ButtonBinding& b : buttons_) {
        if (b.name != name) continue;
        for (const std::string& k : b.keys) {
            // A prefix test: "mouse 1" is read by its last character as button 1, and other names
            // are looked up as keys.
            if (k.rfind("mouse ", 0) == 0) {
                int i = k.back() - '0';
                if (i >= 0 && i < 3 && s.boundMouse[i]) return true;
            } else if (s.keys.count(k)) {
                return true;
            }
        }
    }
    return false;
}

bool InputModule::Button(const std::string& name) const {
    return ButtonIn(name, frame_);
}
bool InputModule::ButtonDown(const std::string& name) const {
    // Compares the button as a whole, so pressing a second bound key while the first is held is
    // not a new press.
    return Button(name) && !ButtonIn(name, prev_);
}
bool InputModule::ButtonUp(const std::string& name) const {
    return !Button(name) && ButtonIn(name, prev_);
}

// ---- static API -------------------------------------------------------------------------------

Vector3 Input::mousePosition() {
    auto* m = Module();
    return m ? Vector3(m->mousePosition()) : Vector3{};
}
Vector2 Input::mouseDelta() {
    auto* m = Module();
    return m ? m->mouseDelta() : Vector2{};
}
bool Input::GetMouseButton(int b) {
    auto* m = Module();
    return m && m->Mouse(b);
}
bool Input::GetMouseButtonDown(int b) {
    auto* m = Module();
    return m && m->MouseDown(b);
}
bool Input::GetMouseButtonUp(int b) {
    auto* m = Module();
    return m && m->MouseUp(b);
}
int Input::touchCount() {
    // The left mouse button stands in for a single finger, so the count is never above 1.
    return GetMouseButton(0) ? 1 : 0;
}
bool Input::GetKey(std::string_view k) {
    auto* m = Module();
    // The key sets hold std::string, so the view is copied for the lookup.
    return m && m->Key(std::string(k));
}
bool Input::GetKeyDown(std::string_view k) {
    auto* m = Module();
    return m && m->KeyDown(std::string(k));
}
bool Input::GetKeyUp(std::string_view k) {
    auto* m = Module();
    return m && m->KeyUp(std::string(k));
}
float Input::GetAxis(std::string_view a) {
    auto* m = Module();
    return m ? m->Axis(std::string(a)) : 0.0f;
}
bool Input::GetButton(std::string_view b) {
    auto* m = Module();
    return m && m->Button(std::string(b));
}
bool Input::GetButtonDown(std::string_view b) {
    auto* m = Module();
    return m && m->ButtonDown(std::string(b));
}
bool Input::GetButtonUp(std::string_view b) {
    auto* m = Module();
    return m && m->ButtonUp(std::string(b));
}
InputSource Input::lastSource() {
    auto* m = Module();
    return m ? m->lastSource() : InputSource::Touch;
}
void Input::SetVirtualAxis(std::string_view a, float v) {
    if (auto* m = Module()) m->SetVirtualAxis(std::string(a), v);
}
void Input::SetVirtualButton(std::string_view b, bool p) {
    if (auto* m = Module()) m->SetVirtualButton(std::string(b), p);
}

int Screen::width() {
    auto* m = Module();
    return m ? m->screenWidth : 1280;
}
int Screen::height() {
    auto* m = Module();
    return m ? m->screenHeight : 720;
}
void Screen::SetResolution(int w, int h) {
    if (auto* m = Module()) {
        // A width or height of 0 or less becomes 1, so a ratio of the two does not divide by zero.
        m->screenWidth = std::max(1, w);
        m->screenHeight = std::max(1, h);
    }
}

}  // namespace engine
