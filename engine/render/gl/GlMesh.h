#pragma once

#include <epoxy/gl.h>

#include "engine/render/gl/PrimitiveMesh.h"

namespace engine::gl {

// Mesh data uploaded once: position at attribute 0, normal at 1, uv at 2, vertex colour at 3.
class GlMesh {
public:
    explicit GlMesh(const MeshData& data);
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    void Draw() const;

private:
    GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
    GLsizei count_ = 0;
};

}  // namespace engine::gl
