#pragma once

#include <epoxy/gl.h>

#include <glm/glm.hpp>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/gl/GlProgram.h"

namespace engine::gl {

enum class QuadMode { Textured = 0, Glyph = 1, RoundDot = 2 };

// Collects coloured, textured quads and draws them in as few calls as the texture and mode changes
// allow. Drawing order is submission order.
class QuadBatch {
public:
    QuadBatch();
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    // Starts a run of quads under `matrix` (pixels to clip space for the screen, view-projection for
    // the world). Ends any open run.
    void Begin(const glm::mat4& matrix);
    // Corners counter-clockwise from the lower left; uv from (u0, v0) to (u1, v1).
    void Add(const glm::vec3 corners[4], Color color, GLuint texture = 0, QuadMode mode = QuadMode::Textured,
             glm::vec4 uv = {0, 0, 1, 1});
    void AddTriangle(const glm::vec3 corners[3], const glm::vec2 uvs[3], Color color, GLuint texture = 0,
                     QuadMode mode = QuadMode::Textured);
    // A screen rect in pixels.
    void AddRect(Rect r, Color color, GLuint texture = 0, QuadMode mode = QuadMode::Textured,
                 glm::vec4 uv = {0, 0, 1, 1});
    void Flush();
    GLuint whiteTexture() const { return white_; }
    int drawCalls() const { return drawCalls_; }
    void ResetStats() { drawCalls_ = 0; }

private:
    struct Vertex {
        float position[3];
        float uv[2];
        float color[4];
    };
    GlProgram program_;
    GLuint vao_ = 0, vbo_ = 0, white_ = 0;
    GLint matrixLoc_ = -1, modeLoc_ = -1, textureLoc_ = -1;
    void Use(GLuint texture, QuadMode mode);
    std::vector<Vertex> vertices_;
    GLuint texture_ = 0;
    QuadMode mode_ = QuadMode::Textured;
    glm::mat4 matrix_{1.0f};
    int drawCalls_ = 0;
};

}  // namespace engine::gl
