/*
 * Names the types a tween can drive, as a variant for run-time values and a concept for template
 * arguments.
 */
#pragma once

#include <variant>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// The value kinds a tween can drive.
using TweenValue = std::variant<float, int, Vector2, Vector3, Color, Quaternion>;

// Matches exact types only; keep it in step with TweenValue.
template <class T>
concept TweenValueType = std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, Vector2> ||
    std::is_same_v<T, Vector3> || std::is_same_v<T, Color> || std::is_same_v<T, Quaternion>;

}  // namespace engine
