/*
 * Points a sprite at an image file and reads its pixel size, leaving the pixels to whoever loads
 * textureFile. SetTexture stores its results only after the checks have passed, so a throw leaves
 * the earlier texture in place. An authored size takes precedence over the one read from the
 * image.
 */
#include "engine/ui/Sprite.h"

#include <stb_image.h>

#include "engine/core/Engine.h"
#include "engine/data/DataNode.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/AssetDatabase.h"

namespace engine {

void Sprite::SetTexture(const std::string& path) {
    if (path.empty()) {
        texture_.clear();
        textureFile_.clear();
        imageSize_ = {};
        return;
    }
    // Matches two dots anywhere, so a name like "a..b.png" is refused as well.
    if (path.find("..") != std::string::npos)
        throw ContentError("image '" + path + "' leaves the assets folder");
    // Without a running engine, paths resolve against the working directory.
    std::string root = Engine::HasCurrent() ? Engine::Current().assets().root() : std::string(".");
    std::string file = root + "/" + path;
    int w = 0, h = 0, comp = 0;
    // Reads only the image header, without decoding, and returns 0 on failure.
    if (!stbi_info(file.c_str(), &w, &h, &comp)) throw ContentError("no readable image at '" + path + "'");
    texture_ = path;
    textureFile_ = file;
    imageSize_ = {static_cast<float>(w), static_cast<float>(h)};
}

Vector2 Sprite::nativeSize() const {
    // One positive axis is enough for the authored size to win.
    return size_.x > 0.0f || size_.y > 0.0f ? size_ : imageSize_;
}

void SpriteBorder::Reflect(StructBuilder<SpriteBorder>& r) {
    r.Field("left", &SpriteBorder::left);
    r.Field("bottom", &SpriteBorder::bottom);
    r.Field("right", &SpriteBorder::right);
    r.Field("top", &SpriteBorder::top);
}

namespace {
struct SpriteFields {
    static void Reflect(TypeBuilder<Sprite>& r) {
        r.Property("texture", &Sprite::texture, &Sprite::SetTexture);
        r.Property("size", &Sprite::nativeSize, &Sprite::SetNativeSize);
        r.Field("color", &Sprite::color);
        r.Field("pixelsPerUnit", &Sprite::pixelsPerUnit);
        r.Field("border", &Sprite::border);
        r.Field("pivot", &Sprite::pivot);
    }
};
}  // namespace

HC_REGISTER_TYPE_WITH(Sprite, Asset, SpriteFields::Reflect)

}  // namespace engine
