#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

// What an animation event passes to the method it names: nothing, or one plain value.
using AnimationEventArgument = std::variant<std::monostate, bool, int, float, std::string>;

// A moment of a clip that calls a method on the behaviours of the animator's object.
struct ClipEvent {
    float time = 0.0f;  // seconds from the clip's start
    std::string method;
    AnimationEventArgument argument;
};

enum class CurveValueKind { Bool, Float, Vector3 };

// A keyed value: bools hold (step), floats and vectors interpolate linearly.
struct CurveKey {
    float time = 0.0f;
    Vector3 value;  // bools and floats use x (bools as 0 or 1)
};

// Drives one property of the object at `path` (relative to the animator's object; empty for itself).
struct ClipCurve {
    std::string path;
    std::string property;
    CurveValueKind kind = CurveValueKind::Float;
    std::vector<CurveKey> keys;  // ascending time, at least one

    // Value at clip time t (seconds, already inside [0, length]); held flat outside the keys.
    Vector3 Sample(float t) const;
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;  // seconds, > 0
    bool loop = false;
    std::vector<ClipEvent> events;  // ascending time
    std::vector<ClipCurve> curves;

    // Clip time for an unwrapped play time: wraps when looping, holds the last frame otherwise.
    float LocalTime(double playTime) const;
};

}  // namespace engine
