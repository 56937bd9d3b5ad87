#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// Scaled by the largest axis of the object's scale.
class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

    ShapeDesc Shape(Vector3 scale) const override;
    static void Reflect(TypeBuilder<SphereCollider>& r);

protected:
    void AddNavShape(NavGeometry& out, Vector3 position, Quaternion rotation, Vector3 scale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
