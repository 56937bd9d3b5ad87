#pragma once

#include <epoxy/gl.h>

#include <cstdint>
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

    // 0 when there is no texture for `path`. A dynamic texture name is brought up to date first.
    GLuint Get(const std::string& path);

private:
    struct Dynamic {
        GLuint id = 0;
        uint64_t version = 0;
        int width = 0;
        int height = 0;
    };
    GLuint Load(const std::string& path);
    GLuint GetDynamic(const std::string& name);
    std::string assetsDir_;
    std::map<std::string, GLuint> textures_;
    std::map<std::string, Dynamic> dynamic_;
};

}  // namespace engine::gl
