/*
 * Collects world-space triangles into two flat arrays, three floats per vertex and three indices
 * per triangle, from single triangles, meshes, boxes, capsules or another collection. Boxes and
 * capsules are cut into loose triangles that go through AddTriangle, while meshes and appended
 * geometry keep their shared vertices and have their indices shifted. Input is checked before
 * anything is stored, so a rejected triangle or mesh leaves both arrays as they were.
 */
#include "engine/nav/NavGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"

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
    // The braced list is evaluated left to right, so a, b and c get rising indices and the winding
    // is kept.
    indices_.insert(indices_.end(), {AddVertex(a), AddVertex(b), AddVertex(c)});
    return true;
}

bool NavGeometry::AddMesh(std::span<const Vector3> vertices, std::span<const int> indices) {
    // All checks run before the first append, so a refused mesh leaves no orphan vertices behind.
    if (indices.size() % 3 != 0) return false;
    for (int i : indices) {
        if (i < 0 || static_cast<size_t>(i) >= vertices.size()) return false;
    }
    for (Vector3 v : vertices) {
        if (!Finite(v)) return false;
    }
    // Mesh indices count from zero, so they move up by the vertices already held: with 8 stored,
    // index 2 becomes 10.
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
            // With positive half extents the corner order winds towards the negative axis. For
            // axis 0 the cross product is (-4, 0, 0) before scaling: side -1 keeps its order, side
            // +1 swaps q[1] and q[3].
            if (Vector3::Dot(Vector3::Cross(q[1] - q[0], q[2] - q[0]), outward) < 0.0f) std::swap(q[1], q[3]);
            AddTriangle(q[0], q[1], q[2]);
            AddTriangle(q[0], q[2], q[3]);
        }
    }
}

void NavGeometry::AddCapsule(Vector3 a, Vector3 b, float radius, int segments) {
    if (!Finite(a) || !Finite(b) || !std::isfinite(radius) || radius <= 0.0f) return;
    segments = std::max(segments, 4);
    const int rings = segments / 2;  // per hemisphere
    Vector3 axis = b - a;
    // A zero-length axis has no direction to rotate to, so a sphere keeps the identity.
    Quaternion toWorld = axis.sqrMagnitude() > 1e-12f ? Quaternion::FromToRotation(Vector3::up(), axis)
                                                      : Quaternion::identity();
    float half = axis.magnitude() * 0.5f;
    Vector3 mid = (a + b) * 0.5f;
    // Latitude rows from the bottom pole to the top one; the two equators are split by the shaft.
    std::vector<std::vector<Vector3>> rows;
    for (int side = 0; side < 2; ++side) {
        for (int r = 0; r <= rings; ++r) {
            // Both halves include latitude 0, so 12 segments give 6 rings and 14 rows.
            float lat = (side == 0 ? -90.0f + 90.0f * r / rings : 90.0f * r / rings) * Mathf::Deg2Rad;
            float y = std::sin(lat) * radius + (side == 0 ? -half : half);
            float ringRadius = std::cos(lat) * radius;
            std::vector<Vector3> row;
            for (int k = 0; k < segments; ++k) {
                float lon = 2.0f * Mathf::PI * k / segments;
                row.push_back(mid +
                              toWorld * Vector3{ringRadius * std::cos(lon), y, ringRadius * std::sin(lon)});
            }
            rows.push_back(std::move(row));
        }
    }
    for (size_t r = 0; r + 1 < rows.size(); ++r) {
        for (int k = 0; k < segments; ++k) {
            int n = (k + 1) % segments;
            Vector3 p0 = rows[r][k], p1 = rows[r][n], p2 = rows[r + 1][n], p3 = rows[r + 1][k];
            // Poles and, for a sphere, the shaft between the equators collapse to nothing.
            for (auto [q, r] : {std::pair{p2, p1}, std::pair{p3, p2}}) {
                // At the bottom pole p0 and p1 coincide, at the top p2 and p3, so one triangle of
                // each quad has no area. The tolerance is needed because the float cosine of 90
                // degrees is not exactly zero.
                if (Vector3::Cross(q - p0, r - p0).sqrMagnitude() > 1e-14f) AddTriangle(p0, q, r);
            }
        }
    }
}

void NavGeometry::Append(const NavGeometry& other) {
    int base = static_cast<int>(vertices_.size() / 3);
    vertices_.insert(vertices_.end(), other.vertices_.begin(), other.vertices_.end());
    for (int i : other.indices_) indices_.push_back(base + i);
}

// Both arrays go together, since indices mean nothing without their vertices.
void NavGeometry::Clear() {
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
