#pragma once

#include <string>

namespace engine::sdk {

// Where a banner or medium rectangle sits on the screen.
enum class AdPosition { TopLeft, TopCenter, TopRight, Centered, BottomLeft, BottomCenter, BottomRight };

// What a full-screen advertisement shows right now, for the desktop overlay.
struct ShowingAd {
    std::string network;  // "mediation" or "fallback"
    std::string format;   // the SDK's name of the format
    std::string adUnitId;
    float remainingSeconds = 0;
    bool rewarded = false;
    // The close button was pressed; the advertisement closes on the SDK's next tick.
    bool closeRequested = false;
};

// A banner strip or medium rectangle that is loaded and visible.
struct VisibleBanner {
    std::string network;
    std::string format;
    std::string adUnitId;
    AdPosition position = AdPosition::BottomCenter;
    int width = 0;
    int height = 0;
};

}  // namespace engine::sdk
