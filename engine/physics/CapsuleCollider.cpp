/*
 * Turns a radius, a full height and an axis index into a scaled capsule, for physics through Shape
 * and for navigation through AddNavShape. Both use Scaled, so they agree on the size.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/nav/NavGeometry.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

namespace {
// Radius and full height once scaled: the axis scales the height, the other two the radius.
void Scaled(float radius, float height, int dir, Vector3 scale, float& r, float& h) {
    float axis = std::fabs(scale[dir]);
    // For dir 1 the other two axes are 2 and 0. The larger scale wins, so the cross-section stays
    // round under uneven scaling.
    float radial = std::max(std::fabs(scale[(dir + 1) % 3]), std::fabs(scale[(dir + 2) % 3]));
    r = radius * radial;
    // The height has to hold both caps: radius 0.5 and height 2 along y at scale (3, 1, 1) give r
    // 1.5 and h 3, a sphere.
    h = std::max(height * axis, 2.0f * r);
}
Vector3 Axis(int dir) {
    return dir == 0 ? Vector3::right() : dir == 2 ? Vector3::forward() : Vector3::up();
}
}  // namespace

void CapsuleCollider::Reflect(TypeBuilder<CapsuleCollider>& r) {
    r.Property("radius", &CapsuleCollider::radius, &CapsuleCollider::SetRadius)
        .Property("height", &CapsuleCollider::height, &CapsuleCollider::SetHeight)
        .Property("direction", &CapsuleCollider::direction, &CapsuleCollider::SetDirection);
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = std::fabs(radius);
    ShapeChanged();
}
void CapsuleCollider::SetHeight(float height) {
    height_ = std::fabs(height);
    ShapeChanged();
}
void CapsuleCollider::SetDirection(int direction) {
    // Scaled uses this as an index into the scale, so it has to stay within 0 to 2.
    direction_ = std::clamp(direction, 0, 2);
    ShapeChanged();
}

ShapeDesc CapsuleCollider::Shape(Vector3 scale) const {
    ShapeDesc d;
    d.type = ShapeType::Capsule;
    Scaled(radius_, height_, direction_, scale, d.radius, d.height);
    d.direction = direction_;
    d.center = Vector3::Scale(center(), scale);
    return d;
}

void CapsuleCollider::AddNavShape(NavGeometry& out, Vector3 position, Quaternion rotation,
                                  Vector3 scale) const {
    float r, h;
    Scaled(radius_, height_, direction_, scale, r, h);
    // Offset from the middle to a cap centre: h 2 and r 0.5 give 0.5. It can't go negative, since
    // Scaled keeps h at 2r or more.
    Vector3 half = rotation * Axis(direction_) * (0.5f * h - r);
    out.AddCapsule(position - half, position + half, r);
}

HC_REGISTER_TYPE(CapsuleCollider, Collider)

}  // namespace engine
