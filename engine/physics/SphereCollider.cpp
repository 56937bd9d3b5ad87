/*
 * Describes a sphere to physics and navigation from one stored radius, scaled by the largest axis
 * because a sphere cannot stretch unevenly.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/nav/NavGeometry.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

namespace {
float Largest(Vector3 s) {
    return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}
}  // namespace

void SphereCollider::Reflect(TypeBuilder<SphereCollider>& r) {
    r.Property("radius", &SphereCollider::radius, &SphereCollider::SetRadius);
}

void SphereCollider::SetRadius(float radius) {
    radius_ = std::fabs(radius);
    ShapeChanged();
}

ShapeDesc SphereCollider::Shape(Vector3 scale) const {
    ShapeDesc d;
    d.type = ShapeType::Sphere;
    // Signs are ignored: radius 0.5 at scale (1, -3, 2) gives 1.5.
    d.radius = radius_ * Largest(scale);
    d.center = Vector3::Scale(center(), scale);
    return d;
}

void SphereCollider::AddNavShape(NavGeometry& out, Vector3 position, Quaternion, Vector3 scale) const {
    // A capsule whose ends coincide is a sphere, and turning it changes nothing, so the rotation
    // is unused.
    out.AddCapsule(position, position, radius_ * Largest(scale));
}

HC_REGISTER_TYPE(SphereCollider, Collider)

}  // namespace engine
