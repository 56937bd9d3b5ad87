#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/Asset.h"

namespace engine {

template <class T>
class StructBuilder;

// Nine-slice borders in pixels.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    static void Reflect(StructBuilder<SpriteBorder>& r);
};

// A picture for images: a PNG under the assets folder, or a plain colour, with a native size in
// pixels. Data asset: {"type": "Sprite", "texture": "sprites/fish.png"} or
// {"type": "Sprite", "color": "#FFAA00", "size": [64, 64]}.
class Sprite : public Asset {
public:
    // The PNG's path under the assets folder; empty for a colour sprite. Setting it reads the image
    // size, and throws ContentError when the file is not a readable image.
    const std::string& texture() const { return texture_; }
    void SetTexture(const std::string& path);
    // The PNG as a file path, for the renderer; empty for a colour sprite.
    const std::string& textureFile() const { return textureFile_; }

    // Authored size if given, else the image's size in pixels.
    Vector2 nativeSize() const;
    void SetNativeSize(Vector2 size) { size_ = size; }

    Color color = Color::white();
    float pixelsPerUnit = 100.0f;
    SpriteBorder border;
    Vector2 pivot{0.5f, 0.5f};

private:
    std::string texture_;
    std::string textureFile_;
    Vector2 imageSize_;
    Vector2 size_;
};

}  // namespace engine
