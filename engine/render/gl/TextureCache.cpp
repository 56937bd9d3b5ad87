/*
 * Hands out GL texture ids by name and creates the textures on first request. Plain paths are read
 * from disk once and the result is kept, while names with the dynamic prefix follow a live scene
 * object and are uploaded again when its frame's version changes. An id of 0 stands for no texture
 * in both cases. The cache owns the ids, so a GL context must be current when it is destroyed.
 */
#include "engine/render/gl/TextureCache.h"

#include <stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/render/DynamicTexture.h"

namespace engine::gl {

TextureCache::~TextureCache() {
    for (auto& [path, id] : textures_) {
        if (id) glDeleteTextures(1, &id);
    }
    for (auto& [name, d] : dynamic_) {
        if (d.id) glDeleteTextures(1, &d.id);
    }
}

GLuint TextureCache::Get(const std::string& path) {
    if (path.empty()) return 0;
    // Searching backwards from position 0 tests the start of the string alone.
    if (path.rfind(kDynamicTexturePrefix, 0) == 0) return GetDynamic(path);
    auto it = textures_.find(path);
    if (it != textures_.end()) return it->second;
    GLuint id = Load(path);
    // A failed load is stored as 0, so the disk is not searched again and the warning is not
    // repeated.
    textures_[path] = id;
    return id;
}

GLuint TextureCache::Load(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path base = assetsDir_.empty() ? fs::path(path) : fs::path(assetsDir_) / path;
    fs::path file;
    // The exact name wins over the one with an ending added: "ui/icon" is tried first, then
    // "ui/icon.png".
    for (const fs::path& candidate : {base, fs::path(base.string() + ".png")}) {
        // With an error code, a path that cannot be examined counts as not found instead of
        // throwing.
        std::error_code ec;
        if (fs::is_regular_file(candidate, ec)) {
            file = candidate;
            break;
        }
    }
    if (file.empty()) {
        Log::Warn("texture '" + path + "': no such file under " + assetsDir_);
        return 0;
    }
    int w = 0, h = 0, channels = 0;
    // Files are decoded top row first, while GL takes the first row as the bottom. The setting is
    // global to stb, so it is made before each load.
    stbi_set_flip_vertically_on_load(1);
    unsigned char* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4);
    if (!pixels) {
        Log::Warn("texture '" + file.string() + "': " + stbi_failure_reason());
        return 0;
    }
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // The minifying filter below reads mipmaps; without them the texture would be incomplete.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    stbi_image_free(pixels);
    return id;
}

GLuint TextureCache::GetDynamic(const std::string& name) {
    // The digits after the prefix are the owner's object id.
    const uint64_t objectId = std::strtoull(name.c_str() + std::char_traits<char>::length(kDynamicTexturePrefix), nullptr, 10);
    const auto& objects = Engine::Current().objects();
    auto owner = objects.find(objectId);
    // The owner is looked up on each call because it may have gone since the last one; the name
    // then yields 0, even if a texture was made before.
    IDynamicTexture* source = owner == objects.end() ? nullptr : owner->second->GetComponent<IDynamicTexture>();
    const ImageFrame* frame = source ? source->CurrentFrame() : nullptr;
    if (!frame || frame->width <= 0 || frame->height <= 0) return 0;
    Dynamic& d = dynamic_[name];
    // The id is tested as well, since a new entry's version 0 could equal the frame's.
    if (d.id && d.version == frame->version) return d.id;
    if (!d.id) glGenTextures(1, &d.id);
    glBindTexture(GL_TEXTURE_2D, d.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Frames arrive top row first; the drawer's texture coordinates start at the bottom.
    std::vector<uint8_t> flipped(frame->rgba.size());
    // Needs width * height * 4 bytes in `rgba`. In a frame 3 rows high, row 0 is copied to row 2.
    const size_t row = static_cast<size_t>(frame->width) * 4;
    for (int y = 0; y < frame->height; ++y)
        std::copy_n(frame->rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y)), row,
                    flipped.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(frame->height - 1 - y)));
    // A frame of the same size reuses the texture's storage. A new entry is 0 by 0, so its first
    // frame takes the other branch, which allocates storage and sets the filters.
    if (d.width == frame->width && d.height == frame->height) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, frame->width, frame->height, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, frame->width, frame->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     flipped.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    d.width = frame->width;
    d.height = frame->height;
    d.version = frame->version;
    return d.id;
}

}  // namespace engine::gl
