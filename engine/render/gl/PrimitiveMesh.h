#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine::gl {

struct MeshVertex {
    float position[3];
    float normal[3];
    float uv[2];
    float color[4] = {1.0f, 1.0f, 1.0f, 1.0f};  // a model file's vertex colour; white for primitives
};

// Triangles in the engine's left-handed object space. Every triangle is wound so that the plain
// cross product (b - a) x (c - a) points out of the surface.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
};

// The primitive shapes at their usual sizes: "Box" 1 m cube, "Sphere" 1 m across, "Capsule" and
// "Cylinder" 2 m tall and 1 m across along Y, "Plane" 10 m square facing +Y, "Quad" 1 m square facing
// -Z. An unknown name gives the box, so a typo still shows something on screen.
MeshData BuildPrimitive(std::string_view name);
bool IsKnownPrimitive(std::string_view name);

}  // namespace engine::gl
