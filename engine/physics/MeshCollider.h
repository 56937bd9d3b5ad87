#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// A triangle mesh in the object's local space. Non-convex meshes stand still; on a rigid body a mesh
// is always used as its convex hull.
class MeshCollider : public Collider {
public:
    bool convex() const { return convex_; }
    void SetConvex(bool convex);
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }
    // Three indices per triangle; a bad index list is refused (logged) and the mesh left as it was.
    bool SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);

    ShapeDesc Shape(Vector3 scale) const override;
    static void Reflect(TypeBuilder<MeshCollider>& r);

protected:
    void AddNavShape(NavGeometry& out, Vector3 position, Quaternion rotation, Vector3 scale) const override;

private:
    bool convex_ = false;
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
};

}  // namespace engine
