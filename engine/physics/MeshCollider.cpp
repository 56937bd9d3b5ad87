/*
 * Keeps a triangle mesh in local space and hands it out scaled, for physics through Shape and for
 * navigation through AddNavShape. SetMesh refuses a bad index list as a whole, but the reflected
 * fields can be filled without it, so Shape checks again and drops single triangles. AddNavShape
 * takes its indices from Shape to get the same filtering.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/log/Log.h"
#include "engine/nav/NavGeometry.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void MeshCollider::Reflect(TypeBuilder<MeshCollider>& r) {
    r.Property("convex", &MeshCollider::convex, &MeshCollider::SetConvex)
        .Field("vertices", &MeshCollider::vertices_)
        .Field("triangles", &MeshCollider::triangles_);
}

void MeshCollider::SetConvex(bool convex) {
    convex_ = convex;
    ShapeChanged();
}

bool MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
    bool ok = triangles.size() % 3 == 0;
    // With 4 vertices the valid indices are 0 to 3. Two empty lists pass and clear the mesh.
    for (int i : triangles) ok = ok && i >= 0 && static_cast<size_t>(i) < vertices.size();
    if (!ok) {
        Log::Error("MeshCollider: triangle indices out of range or not a multiple of three");
        return false;
    }
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    ShapeChanged();
    return true;
}

ShapeDesc MeshCollider::Shape(Vector3 scale) const {
    ShapeDesc d;
    d.type = convex_ ? ShapeType::ConvexMesh : ShapeType::TriangleMesh;
    d.center = Vector3::Scale(center(), scale);
    d.vertices.reserve(vertices_.size());
    // Vertices stay complete and in order even when triangles are dropped, so the remaining
    // indices still fit.
    for (Vector3 v : vertices_) d.vertices.push_back(Vector3::Scale(v, scale));
    // Out-of-range indices from content are dropped with their triangle.
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        // One or two leftover indices are never reached: with 7 indices, i takes 0 and 3.
        bool ok = true;
        for (size_t k = 0; k < 3; ++k)
            ok = ok && triangles_[i + k] >= 0 && static_cast<size_t>(triangles_[i + k]) < vertices_.size();
        if (ok)
            d.indices.insert(d.indices.end(), triangles_.begin() + static_cast<long>(i),
                             triangles_.begin() + static_cast<long>(i) + 3);
    }
    return d;
}

void MeshCollider::AddNavShape(NavGeometry& out, Vector3 position, Quaternion rotation, Vector3 scale) const {
    std::vector<Vector3> world;
    world.reserve(vertices_.size());
    // Same order and count as vertices_, which is what lets the indices from Shape be used with
    // this list.
    for (Vector3 v : vertices_) world.push_back(position + rotation * Vector3::Scale(v, scale));
    ShapeDesc d = Shape(scale);
    out.AddMesh(world, d.indices);
}

HC_REGISTER_TYPE(MeshCollider, Collider)

}  // namespace engine
