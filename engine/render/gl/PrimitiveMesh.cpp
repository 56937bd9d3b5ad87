/*
 * Generates the vertices and indices of the built-in shapes. BuildPrimitive picks a shape function
 * by name, which feeds vertices to a MeshBuilder, joins the returned indices into triangles and
 * takes the finished data out. The builder settles the winding from the vertex normals, so shape
 * code needs correct normals but may list corners in either direction.
 */
#include "engine/render/gl/PrimitiveMesh.h"

#include <cmath>

#include "engine/math/Vector3.h"

namespace engine::gl {

namespace {

constexpr float kPi = 3.14159265358979f;

class MeshBuilder {
public:
    // Appends without merging duplicates; the returned index is how a vertex gets shared between
    // triangles.
    uint32_t Vertex(Vector3 p, Vector3 n, float u, float v) {
        data_.vertices.push_back({{p.x, p.y, p.z}, {n.x, n.y, n.z}, {u, v}, {1.0f, 1.0f, 1.0f, 1.0f}});
        return static_cast<uint32_t>(data_.vertices.size() - 1);
    }

    // Adds a triangle wound outwards, judged by the vertex normals.
    void Triangle(uint32_t a, uint32_t b, uint32_t c) {
        // A face whose cross product points against the summed normals is reversed. With a =
        // (0,0,0), b = (1,0,0), c = (0,1,0) the cross product is (0,0,1); normals of (0,0,-1) give
        // a negative dot, so b and c swap. A triangle of no area gives 0 and keeps its order.
        Vector3 pa = At(a), pb = At(b), pc = At(c);
        Vector3 n = Normal(a) + Normal(b) + Normal(c);
        if (Vector3::Dot(Vector3::Cross(pb - pa, pc - pa), n) < 0.0f) std::swap(b, c);
        data_.indices.insert(data_.indices.end(), {a, b, c});
    }

    // Corners must follow the outline, since the split runs along the diagonal a to c.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    // Moves the data out, so call it last.
    MeshData Take() { return std::move(data_); }

private:
    Vector3 At(uint32_t i) const {
        const auto& p = data_.vertices[i].position;
        return {p[0], p[1], p[2]};
    }
    Vector3 Normal(uint32_t i) const {
        const auto& p = data_.vertices[i].normal;
        return {p[0], p[1], p[2]};
    }
    MeshData data_;
};

MeshData Box() {
    MeshBuilder b;
    const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {1.0f, -1.0f}) {
            // For axis 0 and sign 1 the face centre is (0.5, 0, 0), spanned by half a unit along Y
            // and Z. Every face gets four vertices of its own, 24 in all, so normals stay flat
            // across the edges.
            Vector3 n = axes[axis] * sign;
            Vector3 u = axes[(axis + 1) % 3] * 0.5f;
            Vector3 v = axes[(axis + 2) % 3] * 0.5f;
            Vector3 c = n * 0.5f;
            // The compiler may evaluate these Vertex calls in any order; that changes the
            // numbering of vertices, not the shape.
            b.Quad(b.Vertex(c - u - v, n, 0, 0), b.Vertex(c + u - v, n, 1, 0), b.Vertex(c + u + v, n, 1, 1),
                   b.Vertex(c - u + v, n, 0, 1));
        }
    }
    return b.Take();
}

// A sphere of `radius` whose upper half is lifted by `lift` and lower half lowered by it: the
// sphere itself at 0, a capsule with a straight middle of 2 * lift otherwise.
void RoundedBody(MeshBuilder& b, float radius, float lift, int segments, int rings) {
    std::vector<uint32_t> prev, row;
    auto addRow = [&](int r, float offset) {
        float theta = kPi * static_cast<float>(r) / static_cast<float>(rings);
        float y = std::cos(theta), ring = std::sin(theta);
        row.clear();
        // The last column repeats the first position with u = 1 instead of 0, so the texture does
        // not run backwards across the seam.
        for (int s = 0; s <= segments; ++s) {
            float phi = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            Vector3 n{ring * std::cos(phi), y, ring * std::sin(phi)};
            row.push_back(b.Vertex(n * radius + Vector3(0, offset, 0), n,
                                   static_cast<float>(s) / static_cast<float>(segments),
                                   1.0f - static_cast<float>(r) / static_cast<float>(rings)));
        }
        // Joins this row to the one before, even across the two loops below. At the poles a row
        // shrinks to a point, so one triangle of each quad there has no area.
        if (!prev.empty()) {
            for (int s = 0; s < segments; ++s) b.Quad(prev[s], prev[s + 1], row[s + 1], row[s]);
        }
        prev = row;
    };
    // Rings must be even for a row to fall on the equator. With 16 rings a sphere has rows 0 to 8
    // and 9 to 16; a capsule repeats row 8 at the lowered height, and the quads between the two
    // copies form its straight wall.
    for (int r = 0; r <= rings / 2; ++r) addRow(r, lift);
    for (int r = lift > 0.0f ? rings / 2 : rings / 2 + 1; r <= rings; ++r) addRow(r, -lift);
}

MeshData Sphere() {
    MeshBuilder b;
    RoundedBody(b, 0.5f, 0.0f, 24, 16);
    return b.Take();
}

MeshData Capsule() {
    MeshBuilder b;
    RoundedBody(b, 0.5f, 0.5f, 24, 16);
    return b.Take();
}

MeshData Cylinder() {
    MeshBuilder b;
    const int segments = 24;
    for (int s = 0; s < segments; ++s) {
        float a0 = 2.0f * kPi * static_cast<float>(s) / segments;
        float a1 = 2.0f * kPi * static_cast<float>(s + 1) / segments;
        // Side normals point radially and match between neighbouring segments, so the wall shades
        // as round; the caps below need separate vertices with vertical normals.
        Vector3 n0{std::cos(a0), 0, std::sin(a0)}, n1{std::cos(a1), 0, std::sin(a1)};
        float u0 = static_cast<float>(s) / segments, u1 = static_cast<float>(s + 1) / segments;
        b.Quad(b.Vertex(n0 * 0.5f + Vector3(0, -1, 0), n0, u0, 0),
               b.Vertex(n1 * 0.5f + Vector3(0, -1, 0), n1, u1, 0),
               b.Vertex(n1 * 0.5f + Vector3(0, 1, 0), n1, u1, 1),
               b.Vertex(n0 * 0.5f + Vector3(0, 1, 0), n0, u0, 1));
        for (float y : {1.0f, -1.0f}) {
            Vector3 n{0, y, 0};
            b.Triangle(b.Vertex({0, y, 0}, n, 0.5f, 0.5f),
                       b.Vertex(n0 * 0.5f + n, n, 0.5f + n0.x * 0.5f, 0.5f + n0.z * 0.5f),
                       b.Vertex(n1 * 0.5f + n, n, 0.5f + n1.x * 0.5f, 0.5f + n1.z * 0.5f));
        }
    }
    return b.Take();
}

// Takes half extents: u = (5, 0, 0) spans 10 units.
MeshData Flat(Vector3 normal, Vector3 u, Vector3 v) {
    MeshBuilder b;
    b.Quad(b.Vertex(-u - v, normal, 0, 0), b.Vertex(u - v, normal, 1, 0), b.Vertex(u + v, normal, 1, 1),
           b.Vertex(-u + v, normal, 0, 1));
    return b.Take();
}

}  // namespace

// Keep this list in step with BuildPrimitive.
bool IsKnownPrimitive(std::string_view name) {
    for (std::string_view known : {"Box", "Sphere", "Capsule", "Cylinder", "Plane", "Quad"}) {
        if (name == known) return true;
    }
    return false;
}

MeshData BuildPrimitive(std::string_view name) {
    if (name == "Sphere") return Sphere();
    if (name == "Capsule") return Capsule();
    if (name == "Cylinder") return Cylinder();
    if (name == "Plane") return Flat(Vector3::up(), {5, 0, 0}, {0, 0, 5});
    if (name == "Quad") return Flat(Vector3::back(), {0.5f, 0, 0}, {0, 0.5f, 0});
    // Serves "Box" as well as unknown names; matching is case-sensitive, so "sphere" ends here
    // too.
    return Box();
}

}  // namespace engine::gl
