/*
 * Gathers triangles on the CPU and draws them together while texture, mode and matrix stay the
 * same. Begin sets the matrix, the Add methods append vertices through Use, and a change of
 * texture or mode flushes what is pending first. The last run stays queued until Flush or the next
 * Begin. Blending, depth and viewport are left to the caller, and a queued texture must live until
 * its flush.
 */
#include "engine/render/gl/QuadBatch.h"

#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gl/Shaders.h"

namespace engine::gl {

QuadBatch::QuadBatch() : program_("quad", shaders::kQuadVertex, shaders::kQuadFragment) {
    matrixLoc_ = program_.Uniform("uMatrix");
    modeLoc_ = program_.Uniform("uMode");
    textureLoc_ = program_.Uniform("uTexture");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    // Each attribute pointer captures the buffer bound at this moment, so the vertex buffer is
    // bound before these calls.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);

    // One white pixel stands in for texture 0, so plain coloured quads use the same shader and can
    // share a batch.
    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps, without which this texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

QuadBatch::~QuadBatch() {
    glDeleteTextures(1, &white_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void QuadBatch::Begin(const glm::mat4& matrix) {
    // Pending vertices belong to the old matrix and must be drawn before it is replaced.
    Flush();
    matrix_ = matrix;
}

void QuadBatch::Use(GLuint texture, QuadMode mode) {
    if (texture == 0) texture = white_;
    // Must run before the new state is stored and before new vertices are pushed, because Flush
    // draws everything with the current texture and mode.
    if (!vertices_.empty() && (texture != texture_ || mode != mode_)) Flush();
    texture_ = texture;
    mode_ = mode;
}

void QuadBatch::AddTriangle(const glm::vec3 corners[3], const glm::vec2 uvs[3], Color color, GLuint texture,
                            QuadMode mode) {
    Use(texture, mode);
    for (int i = 0; i < 3; ++i) {
        vertices_.push_back({{corners[i].x, corners[i].y, corners[i].z},
                             {uvs[i].x, uvs[i].y},
                             {color.r, color.g, color.b, color.a}});
    }
}

void QuadBatch::Add(const glm::vec3 corners[4], Color color, GLuint texture, QuadMode mode, glm::vec4 uv) {
    Use(texture, mode);
    // Spreads (u0, v0, u1, v1) over the corners: for (0, 0, 1, 1) corner 1 gets (1, 0) and corner
    // 3 gets (0, 1).
    const float us[4] = {uv.x, uv.z, uv.z, uv.x};
    const float vs[4] = {uv.y, uv.y, uv.w, uv.w};
    auto push = [&](int i) {
        vertices_.push_back({{corners[i].x, corners[i].y, corners[i].z},
                             {us[i], vs[i]},
                             {color.r, color.g, color.b, color.a}});
    };
    // Two triangles share the diagonal from 0 to 2; there is no index buffer, so those corners are
    // stored twice.
    for (int i : {0, 1, 2, 0, 2, 3}) push(i);
}

void QuadBatch::AddRect(Rect r, Color color, GLuint texture, QuadMode mode, glm::vec4 uv) {
    const glm::vec3 corners[4] = {
        {r.x, r.y, 0}, {r.x + r.width, r.y, 0}, {r.x + r.width, r.y + r.height, 0}, {r.x, r.y + r.height, 0}};
    Add(corners, color, texture, mode, uv);
}

void QuadBatch::Flush() {
    if (vertices_.empty()) return;
    // Uniform calls act on the program in use, so this comes first.
    program_.Use();
    glUniformMatrix4fv(matrixLoc_, 1, GL_FALSE, glm::value_ptr(matrix_));
    glUniform1i(modeLoc_, static_cast<int>(mode_));
    glUniform1i(textureLoc_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(vao_);
    // A vertex array does not restore the array buffer binding, which the upload below relies on.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    ++drawCalls_;
    vertices_.clear();
}

}  // namespace engine::gl
