#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class InputModule;

// A timeline of input events in real seconds from when it starts playing: for tests and the
// headless demo. JSON form: {"events": [{"at": 0.5, "axis": "Vertical", "value": 1}, ...]} with
// one of "axis"+"value", "button"+"down", "tap" (a one-frame button press), "key"+"down",
// "look": [dx, dy] (a pointer delta per frame) with "for" seconds, "pointer": [x, y] with "down" (a touch).
class ScriptedInput {
public:
    struct Event {
        enum class Kind { Axis, Button, Tap, Key, Look, Pointer, Release };
        double at = 0.0;
        Kind kind = Kind::Axis;
        std::string name;
        float value = 0.0f;
        bool down = false;
        Vector2 vector;
        double duration = 0.0;
    };

    ScriptedInput& Axis(double at, std::string name, float value);
    ScriptedInput& Button(double at, std::string name, bool down);
    ScriptedInput& Tap(double at, std::string name);
    ScriptedInput& Key(double at, std::string name, bool down);
    ScriptedInput& Look(double at, Vector2 perFrame, double duration);
    ScriptedInput& Pointer(double at, Vector2 pixels, bool down);
    ScriptedInput& ReleaseAll(double at);

    // Throws ContentError naming the file and event.
    static ScriptedInput FromJson(const std::string& text, const std::string& origin);

    void Apply(InputModule& input, double now);
    bool done() const { return next_ >= events_.size() && looks_.empty(); }
    double length() const;

private:
    ScriptedInput& Push(Event e);
    void Sort();
    std::vector<Event> events_;
    size_t next_ = 0;
    struct ActiveLook {
        Vector2 perFrame;
        double until;
    };
    std::vector<ActiveLook> looks_;
    bool sorted_ = false;
};

}  // namespace engine
