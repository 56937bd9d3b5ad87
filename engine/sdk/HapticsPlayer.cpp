/*
 * Checks a preset number and records it; -1 is refused silently, other numbers outside 0 to 8 with
 * a warning.
 */
#include "engine/sdk/HapticsPlayer.h"

#include <string>

#include "engine/sdk/SdkLog.h"

namespace engine::sdk {

bool HapticsPlayer::PlayPreset(int preset) {
    if (preset == -1) return false;  // the "none" preset plays nothing
    if (preset < 0 || preset >= kPresetCount) {
        SdkLogWarn("haptics: no preset " + std::to_string(preset));
        return false;
    }
    initialized_ = true;
    played_.push_back(preset);
    return true;
}

}  // namespace engine::sdk
