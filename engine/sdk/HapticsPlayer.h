#pragma once

#include <vector>

namespace engine::sdk {

// Stand-in for the haptics library: plays preset patterns by number (0 to 8) and records them; the
// desktop has no motor, so recording is all a play does.
class HapticsPlayer {
public:
    static constexpr int kPresetCount = 9;

    void Initialize() { initialized_ = true; }
    bool IsInitialized() const { return initialized_; }
    // False (nothing recorded) for a number outside the presets.
    bool PlayPreset(int preset);
    const std::vector<int>& Played() const { return played_; }
    void ClearPlayed() { played_.clear(); }

private:
    bool initialized_ = false;
    std::vector<int> played_;
};

}  // namespace engine::sdk
