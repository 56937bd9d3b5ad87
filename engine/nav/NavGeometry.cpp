#include "engine/nav/NavGeometry.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

int NavGeometry::AddVertex(Vector3 v) {
    int index = static_cast<int>(vertices_.size() / 3);
    vertices_.insert(vertices_.end(), {v.x, v.y, v.z});
    return index;
}

bool NavGeometry::AddTriangle(Vector3 a, Vector3 b, Vector3 c) {
    if (!Finite(a) || !Finite(b) || !Finite(c)) return false;
    indices_.insert(indices_.end(), {AddVertex(a), AddVertex(b), AddVertex(c)});
    return true;
}

bool NavGeometry::AddMesh(std::span<const Vector3> vertices, std::span<const int> indices) {
    if (indices.size() % 3 != 0) return false;
    for (int i : indices) {
        if (i < 0 || static_cast<size_t>(i) >= vertices.size()) return false;
    }
    for (Vector3 v : vertices) {
        if (!Finite(v)) return false;
    }
    int base = static_cast<int>(vertices_.size() / 3);
    for (Vector3 v : vertices) AddVertex(v);
    for (int i : indices) indices_.push_back(base + i);
    return true;
}

void NavGeometry::AddBox(Vector3 center, Vector3 halfExtents, Quaternion rotation) {
    auto corner = [&](float sx, float sy, float sz) {
        return center + rotation * Vector3{sx * halfExtents.x, sy * halfExtents.y, sz * halfExtents.z};
    };
    // Each face as a signed axis; its four corners go round the face and are flipped if they wind inwards.
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            std::array<Vector3, 4> q;
            const float us[4] = {-1, -1, 1, 1};
            const float vs[4] = {-1, 1, 1, -1};
            for (int k = 0; k < 4; ++k) {
                Vector3 local;
                local[axis] = side;
                local[(axis + 1) % 3] = us[k];
                local[(axis + 2) % 3] = vs[k];
                q[k] = corner(local.x, local.y, local.z);
            }
            Vector3 outward;
            outward[axis] = side;
            outward = rotation * outward;
            if (Vector3::Dot(Vector3::Cross(q[1] - q[0], q[2] - q[0]), outward) < 0.0f) std::swap(q[1], q[3]);
            AddTriangle(q[0], q[1], q[2]);
            AddTriangle(q[0], q[2], q[3]);
        }
    }
}

void NavGeometry::Append(const NavGeometry& other) {
    int base = static_cast<int>(vertices_.size() / 3);
    vertices_.insert(vertices_.end(), other.vertices_.begin(), other.vertices_.end());
    for (int i : other.indices_) indices_.push_back(base + i);
}

void NavGeometry::Clear() {
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
