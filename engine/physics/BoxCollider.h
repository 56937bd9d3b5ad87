/*
 * A box collider that stores its size unscaled; the scale is passed in whenever a shape is wanted,
 * so size_ stays independent of the transform.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    // Full extents, before scaling.
    Vector3 size() const { return size_; }
    void SetSize(Vector3 size);

    ShapeDesc Shape(Vector3 scale) const override;
    static void Reflect(TypeBuilder<BoxCollider>& r);

protected:
    void AddNavShape(NavGeometry& out, Vector3 position, Quaternion rotation, Vector3 scale) const override;

private:
    Vector3 size_ = Vector3::one();
};

}  // namespace engine
