#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/math/Vector2.h"

namespace engine {

// Holds device state fed by the desktop front end or a script, turns it into per-frame edges, and
// maps keys and the mouse onto the named axes and buttons of the project's input bindings.
class InputModule : public EngineModule {
public:
    struct AxisBinding {
        std::string name;
        std::vector<std::string> positive;
        std::vector<std::string> negative;
        char mouseAxis = 0;  // 'x' or 'y': per-frame pointer delta
        float sensitivity = 1.0f;
    };
    struct ButtonBinding {
        std::string name;
        std::vector<std::string> keys;  // "mouse 0" names a mouse button
    };

    void OnAttach(Engine& engine) override;
    void OnInputPhase(float unscaledDt) override;

    // Device feed (desktop events, scripts, tests). A key press, a mouse press and mouse movement make
    // their source the last one used; a touch seen as a pointer says so with `from`.
    void SetKey(const std::string& key, bool down);
    void SetMouseButton(int button, bool down, InputSource from = InputSource::KeyboardMouse);
    void SetMousePosition(Vector2 pixels);
    void AddMouseDelta(Vector2 pixels, InputSource from = InputSource::KeyboardMouse);
    // For feeds that write the virtual names themselves (a game controller).
    void UseSource(InputSource source) { lastSource_ = source; }
    InputSource lastSource() const { return lastSource_; }
    void SetVirtualAxis(const std::string& axis, float value);
    void SetVirtualButton(const std::string& button, bool pressed);
    // Presses a virtual button for exactly one frame.
    void TapVirtualButton(const std::string& button);
    void ReleaseAll();
    // A press that the UI took (it landed on a tap target): the named buttons bound to that mouse
    // button do not see it until it is released, so tapping the HUD does not also slap.
    void ClaimMouseButton(int button);

    void Play(ScriptedInput script);
    bool scriptDone() const { return !script_ || script_->done(); }

    // Reads for the static API.
    bool Key(const std::string& k) const { return frame_.keys.count(k) != 0; }
    bool KeyDown(const std::string& k) const { return frame_.keys.count(k) && !prev_.keys.count(k); }
    bool KeyUp(const std::string& k) const { return !frame_.keys.count(k) && prev_.keys.count(k); }
    bool Mouse(int b) const { return b >= 0 && b < 3 && frame_.mouse[b]; }
    bool MouseDown(int b) const { return Mouse(b) && !prev_.mouse[b]; }
    bool MouseUp(int b) const { return b >= 0 && b < 3 && !frame_.mouse[b] && prev_.mouse[b]; }
    Vector2 mousePosition() const { return mousePos_; }
    Vector2 mouseDelta() const { return frameDelta_; }
    float Axis(const std::string& name) const;
    bool Button(const std::string& name) const;
    bool ButtonDown(const std::string& name) const;
    bool ButtonUp(const std::string& name) const;

    int screenWidth = 1280;
    int screenHeight = 720;

private:
    // What the game reads during one frame.
    struct Snapshot {
        std::set<std::string> keys;
        bool mouse[3] = {false, false, false};
        bool boundMouse[3] = {false, false, false};  // as the named buttons see it
        std::set<std::string> buttons;
    };
    bool ButtonIn(const std::string& name, const Snapshot& s) const;
    void LoadBindings(Engine& engine);

    std::vector<AxisBinding> axes_;
    std::vector<ButtonBinding> buttons_;
    // Live device state, fed at any time; frames read snapshots of it.
    std::set<std::string> keys_;
    bool mouse_[3] = {false, false, false};
    bool claimed_[3] = {false, false, false};
    std::set<std::string> virtualButtons_;
    Snapshot frame_, prev_;
    std::set<std::string> tapped_;
    std::set<std::string> shownTaps_;  // taps in the current frame's snapshot
    std::map<std::string, float> virtualAxes_;
    Vector2 mousePos_;
    Vector2 pendingDelta_;
    Vector2 frameDelta_;
    std::unique_ptr<ScriptedInput> script_;
    double clock_ = 0.0;
    InputSource lastSource_ = InputSource::Touch;
};

}  // namespace engine
