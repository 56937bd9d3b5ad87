#pragma once

#include <span>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// World-space triangle soup the navigation mesh is built from. A triangle's outward side is the one
// Cross(b - a, c - a) points to (clockwise seen from outside): only faces pointing up can be walked.
class NavGeometry {
public:
    // Returns false and adds nothing when a vertex is not finite.
    bool AddTriangle(Vector3 a, Vector3 b, Vector3 c);
    // Three indices per triangle. Adds nothing and returns false when an index is out of range, the
    // index count is not a multiple of three, or a vertex is not finite.
    bool AddMesh(std::span<const Vector3> vertices, std::span<const int> indices);
    // A solid box: centre, half extents and rotation in world space, faces pointing outwards.
    void AddBox(Vector3 center, Vector3 halfExtents, Quaternion rotation = Quaternion::identity());
    // A capsule round the segment a-b (a sphere when a == b), as a closed outward-facing surface.
    void AddCapsule(Vector3 a, Vector3 b, float radius, int segments = 12);
    void Append(const NavGeometry& other);
    void Clear();

    bool empty() const { return indices_.empty(); }
    int triangleCount() const { return static_cast<int>(indices_.size() / 3); }
    // x, y, z per vertex, as the builder reads them.
    const std::vector<float>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

private:
    int AddVertex(Vector3 v);

    std::vector<float> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
