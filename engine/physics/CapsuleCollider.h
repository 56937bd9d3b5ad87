#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule along one local axis; its height includes both caps.
class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    // 0: x, 1: y, 2: z.
    int direction() const { return direction_; }
    void SetDirection(int direction);

    ShapeDesc Shape(Vector3 scale) const override;
    static void Reflect(TypeBuilder<CapsuleCollider>& r);

protected:
    void AddNavShape(NavGeometry& out, Vector3 position, Quaternion rotation, Vector3 scale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
