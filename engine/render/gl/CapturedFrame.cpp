/*
 * Reads single pixels out of a copied frame and saves it as a PNG.
 */
#include "engine/render/gl/CapturedFrame.h"

#include <stb_image_write.h>

#include "engine/log/Log.h"

namespace engine {

Color CapturedFrame::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::black();
    // Rows are contiguous at four bytes a pixel: in a frame 4 wide, pixel (1, 2) starts at byte (2
    // * 4 + 1) * 4 = 36.
    const uint8_t* p =
        &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

bool CapturedFrame::WritePng(const std::string& path) const {
    if (empty()) {
        Log::Error("screenshot '" + path + "': no frame was drawn");
        return false;
    }
    // The flip is a global stb setting, so it is put back after the write.
    stbi_flip_vertically_on_write(1);
    int ok = stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4);
    stbi_flip_vertically_on_write(0);
    if (!ok) Log::Error("screenshot '" + path + "': could not write the file");
    return ok != 0;
}

}  // namespace engine
