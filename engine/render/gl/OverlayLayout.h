#pragma once

#include <algorithm>

#include "engine/math/Rect.h"
#include "engine/sdk/AdOverlay.h"

namespace engine::gl {

// Where the full-screen advertisement overlay puts its close button on a screen of this size, in
// pixels from the bottom-left. The desktop input presses it with the same rect.
inline Rect AdCloseButtonRect(int width, int height) {
    float side = static_cast<float>(height < 480 ? 32 : height / 12);
    float margin = side * 0.4f;
    return {static_cast<float>(width) - side - margin, static_cast<float>(height) - side - margin, side,
            side};
}

// Pixels per overlay unit on a screen this tall, so ads and toasts keep their size on any window.
inline float OverlayScale(int height) {
    return std::clamp(static_cast<float>(height) / 720.0f, 0.75f, 3.0f);
}

// Where a banner strip or medium rectangle is drawn, in pixels from the bottom-left. Screens laid
// out around the ads check their widgets against it.
inline Rect BannerStripRect(const sdk::VisibleBanner& b, int width, int height) {
    const float scale = OverlayScale(height);
    const float W = static_cast<float>(width), H = static_cast<float>(height);
    const float w = std::min(static_cast<float>(b.width > 0 ? b.width : 320) * scale, W);
    const float h = static_cast<float>(b.height > 0 ? b.height : 50) * scale;
    float x = (W - w) * 0.5f, y = 0.0f;
    switch (b.position) {
        case sdk::AdPosition::TopLeft:
        case sdk::AdPosition::BottomLeft:
            x = 0.0f;
            break;
        case sdk::AdPosition::TopRight:
        case sdk::AdPosition::BottomRight:
            x = W - w;
            break;
        default:
            break;
    }
    switch (b.position) {
        case sdk::AdPosition::TopLeft:
        case sdk::AdPosition::TopCenter:
        case sdk::AdPosition::TopRight:
            y = H - h;
            break;
        case sdk::AdPosition::Centered:
            y = (H - h) * 0.5f;
            break;
        default:
            break;
    }
    return {x, y, w, h};
}

inline bool Contains(const Rect& r, float x, float y) {
    return x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height;
}

}  // namespace engine::gl
