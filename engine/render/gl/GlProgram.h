#pragma once

#include <epoxy/gl.h>

#include <string>

namespace engine::gl {

// A linked vertex + fragment program. Compile or link errors throw std::runtime_error with the
// driver's log, since a broken built-in shader is a programming error.
class GlProgram {
public:
    GlProgram(const char* name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(id_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }
    GLuint id() const { return id_; }

private:
    GLuint id_ = 0;
};

}  // namespace engine::gl
