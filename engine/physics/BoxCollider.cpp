/*
 * Box shape for the collider base: the size is stored without sign or scale, then scaled on
 * request into a ShapeDesc for physics or half extents for navigation.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/nav/NavGeometry.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

namespace {
Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}
}  // namespace

void BoxCollider::Reflect(TypeBuilder<BoxCollider>& r) {
    r.Property("size", &BoxCollider::size, &BoxCollider::SetSize);
}

void BoxCollider::SetSize(Vector3 size) {
    size_ = Abs(size);
    ShapeChanged();
}

ShapeDesc BoxCollider::Shape(Vector3 scale) const {
    ShapeDesc d;
    d.type = ShapeType::Box;
    // A mirrored scale must not give a negative extent: size (1, 2, 3) at scale (-2, 1, 1) gives
    // (2, 2, 3).
    d.size = Abs(Vector3::Scale(size_, scale));
    d.center = Vector3::Scale(center(), scale);
    return d;
}

void BoxCollider::AddNavShape(NavGeometry& out, Vector3 position, Quaternion rotation, Vector3 scale) const {
    out.AddBox(position, Abs(Vector3::Scale(size_, scale)) * 0.5f, rotation);
}

HC_REGISTER_TYPE(BoxCollider, Collider)

}  // namespace engine
