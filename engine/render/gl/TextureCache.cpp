#include "engine/render/gl/TextureCache.h"

#include <stb_image.h>

#include <filesystem>

#include "engine/log/Log.h"

namespace engine::gl {

TextureCache::~TextureCache() {
    for (auto& [path, id] : textures_) {
        if (id) glDeleteTextures(1, &id);
    }
}

GLuint TextureCache::Get(const std::string& path) {
    if (path.empty()) return 0;
    auto it = textures_.find(path);
    if (it != textures_.end()) return it->second;
    GLuint id = Load(path);
    textures_[path] = id;
    return id;
}

GLuint TextureCache::Load(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path base = assetsDir_.empty() ? fs::path(path) : fs::path(assetsDir_) / path;
    fs::path file;
    for (const fs::path& candidate : {base, fs::path(base.string() + ".png")}) {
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
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    stbi_image_free(pixels);
    return id;
}

}  // namespace engine::gl
