/*
 * Builds a timeline of input events, through chained calls or from JSON, and plays it into an
 * InputModule as time passes. The builder methods append through Push, which marks the list
 * unsorted; Apply then sorts what is still to come, fires what is due and advances next_. Look
 * events do not end when they fire: they move into looks_ and feed a pointer delta on each Apply
 * until they expire. Played events stay in events_, so next_ alone records the progress.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>

#include "engine/data/DataNode.h"
#include "engine/input/InputModule.h"

namespace engine {

namespace {
ScriptedInput::Event Make(double at, ScriptedInput::Event::Kind kind, std::string name = {}) {
    ScriptedInput::Event e;
    e.at = at;
    e.kind = kind;
    e.name = std::move(name);
    return e;
}
}  // namespace

// Events may arrive in any order, even during playback: clearing sorted_ makes the next Apply put
// the unplayed ones in order.
ScriptedInput& ScriptedInput::Push(Event e) {
    events_.push_back(std::move(e));
    sorted_ = false;
    return *this;
}

ScriptedInput& ScriptedInput::Axis(double at, std::string name, float value) {
    Event e = Make(at, Event::Kind::Axis, std::move(name));
    e.value = value;
    return Push(std::move(e));
}

ScriptedInput& ScriptedInput::Button(double at, std::string name, bool down) {
    Event e = Make(at, Event::Kind::Button, std::move(name));
    e.down = down;
    return Push(std::move(e));
}

ScriptedInput& ScriptedInput::Tap(double at, std::string name) { return Push(Make(at, Event::Kind::Tap, std::move(name))); }

ScriptedInput& ScriptedInput::Key(double at, std::string name, bool down) {
    Event e = Make(at, Event::Kind::Key, std::move(name));
    e.down = down;
    return Push(std::move(e));
}

ScriptedInput& ScriptedInput::Look(double at, Vector2 perFrame, double duration) {
    Event e = Make(at, Event::Kind::Look);
    e.vector = perFrame;
    e.duration = duration;
    return Push(std::move(e));
}

ScriptedInput& ScriptedInput::Pointer(double at, Vector2 pixels, bool down) {
    Event e = Make(at, Event::Kind::Pointer);
    e.vector = pixels;
    e.down = down;
    return Push(std::move(e));
}

ScriptedInput& ScriptedInput::ReleaseAll(double at) { return Push(Make(at, Event::Kind::Release)); }

// Starts at next_ so that events already played are not moved and fired again. The sort is stable
// because events with equal times must fire in the order they were added.
void ScriptedInput::Sort() {
    std::stable_sort(events_.begin() + static_cast<long>(next_), events_.end(),
                     [](const Event& a, const Event& b) { return a.at < b.at; });
    sorted_ = true;
}

// Counts played events too, so the result does not shrink during playback. A Look at 2.0 lasting
// 1.5 ends at 3.5 and outlasts a Tap at 3.0; an empty timeline gives 0.
double ScriptedInput::length() const {
    double end = 0.0;
    for (auto& e : events_) end = std::max(end, e.at + e.duration);
    return end;
}

// Meant to run once per frame, because each active look adds its whole delta per call, unscaled by
// time.
void ScriptedInput::Apply(InputModule& input, double now) {
    if (!sorted_) Sort();
    // The tolerance lets an event fire on its intended frame when a summed clock lands just short,
    // such as 0.9999999999 for an event at 1.0.
    while (next_ < events_.size() && events_[next_].at <= now + 1e-9) {
        const Event& e = events_[next_++];
        switch (e.kind) {
            case Event::Kind::Axis: input.SetVirtualAxis(e.name, e.value); break;
            case Event::Kind::Button: input.SetVirtualButton(e.name, e.down); break;
            case Event::Kind::Tap: input.TapVirtualButton(e.name); break;
            case Event::Kind::Key: input.SetKey(e.name, e.down); break;
            // The end counts from the scheduled time, not from `now`, so a late frame does not
            // prolong the look.
            case Event::Kind::Look: looks_.push_back({e.vector, e.at + e.duration}); break;
            case Event::Kind::Pointer:
                // A scripted pointer stands for a finger on the phone's screen.
                input.SetMousePosition(e.vector);
                input.SetMouseButton(0, e.down, InputSource::Touch);
                break;
            case Event::Kind::Release: input.ReleaseAll(); break;
        }
    }
    // Adding comes before expiry, so even a look of zero duration acts once. A look at 1.0 for
    // 0.05, with frames at 1.0, 1.02, 1.04 and 1.06, adds its delta four times.
    for (auto& l : looks_) input.AddMouseDelta(l.perFrame);
    std::erase_if(looks_, [now](const ActiveLook& l) { return now >= l.until; });
}

ScriptedInput ScriptedInput::FromJson(const std::string& text, const std::string& origin) {
    DataDocument doc = DataDocument::Parse(text, origin);
    ScriptedInput s;
    try {
        DataNode events = doc.root()["events"];
        if (!events.IsArray()) doc.root().Fail("expected \"events\": [...]");
        for (size_t i = 0; i < events.size(); ++i) {
            DataNode e = events[i];
            double at = e["at"].AsDouble();
            auto vec = [](const DataNode& n) {
                return Vector2{static_cast<float>(n[size_t{0}].AsDouble()), static_cast<float>(n[size_t{1}].AsDouble())};
            };
            // The first key that matches decides the kind, so an entry with both "axis" and "tap"
            // becomes an axis event.
            if (e.Has("axis")) {
                s.Axis(at, e["axis"].AsString(), static_cast<float>(e["value"].AsDouble()));
            } else if (e.Has("button")) {
                s.Button(at, e["button"].AsString(), e["down"].AsBool());
            } else if (e.Has("tap")) {
                s.Tap(at, e["tap"].AsString());
            } else if (e.Has("key")) {
                s.Key(at, e["key"].AsString(), e["down"].AsBool());
            } else if (e.Has("look")) {
                s.Look(at, vec(e["look"]), e["for"].AsDouble());
            } else if (e.Has("pointer")) {
                s.Pointer(at, vec(e["pointer"]), e["down"].AsBool());
            } else if (e.Has("release")) {
                s.ReleaseAll(at);
            } else {
                e.Fail("unknown input event");
            }
        }
    } catch (const ContentError& ex) {
        throw ContentError(origin + ": " + ex.what());
    }
    return s;
}

}  // namespace engine
