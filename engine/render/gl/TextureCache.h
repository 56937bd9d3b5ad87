#pragma once

#include <epoxy/gl.h>

#include <map>
#include <string>

namespace engine::gl {

// Textures by asset path, loaded from PNG (or any format stb reads) under the assets folder. A
// missing or unreadable file is logged once and draws untextured.
class TextureCache {
public:
    explicit TextureCache(std::string assetsDir) : assetsDir_(std::move(assetsDir)) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // 0 when there is no texture for `path`.
    GLuint Get(const std::string& path);

private:
    GLuint Load(const std::string& path);
    std::string assetsDir_;
    std::map<std::string, GLuint> textures_;
};

}  // namespace engine::gl
