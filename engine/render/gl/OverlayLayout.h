#pragma once

#include "engine/math/Rect.h"

namespace engine::gl {

// Where the full-screen advertisement overlay puts its close button on a screen of this size, in
// pixels from the bottom-left. The desktop input presses it with the same rect.
inline Rect AdCloseButtonRect(int width, int height) {
    float side = static_cast<float>(height < 480 ? 32 : height / 12);
    float margin = side * 0.4f;
    return {static_cast<float>(width) - side - margin, static_cast<float>(height) - side - margin, side,
            side};
}

inline bool Contains(const Rect& r, float x, float y) {
    return x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height;
}

}  // namespace engine::gl
