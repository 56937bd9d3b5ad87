#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// A copy of a drawn frame: RGBA bytes, rows bottom-up as GL reads them.
struct CapturedFrame {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
    // Pixel (x, y) from the bottom-left; black outside the frame.
    Color At(int x, int y) const;
    // Writes a PNG with the top row first; false (logged) when the file cannot be written.
    bool WritePng(const std::string& path) const;
};

}  // namespace engine
