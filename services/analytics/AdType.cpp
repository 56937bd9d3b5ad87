/*
 * Gives the log text for an ad kind.
 */
#include "services/analytics/AdType.h"

const char* AdTypeName(AdType type) {
    // Switching on the number leaves one label for 0, which two kinds share.
    switch (static_cast<int>(type)) {
        case 0:
            return "RectBanner";
        case 1:
            return "Reward";
        case 2:
            return "AppOpen";
        case 3:
            return "Interstitial";
        case 5:
            return "Banner";
        default:
            return "Unknown";
    }
}
