#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavGeometrySource.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class RigidBody;

// Base of the collider shapes. A collider belongs to the nearest rigid body on its object or a
// parent (a compound with that body's other colliders), or stands still in the world without one.
// Its layer is its object's. Triggers report overlaps instead of colliding.
class Collider : public Component, public NavGeometrySource {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // Shape offset in the collider's own frame, before scaling.
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 c);
    // Marks a still collider as ground for the navigation mesh.
    bool navigationStatic() const { return navigationStatic_; }
    void SetNavigationStatic(bool value) { navigationStatic_ = value; }
    float friction() const { return friction_; }
    float bounciness() const { return bounciness_; }
    void SetMaterial(float friction, float bounciness);

    // The body this collider is part of, or null.
    RigidBody* attachedRigidbody() const;
    // World-space box around the shape (zero while not simulated).
    void GetBounds(Vector3& min, Vector3& max) const;

    void OnEnable() override;
    void OnDisable() override;

    bool contributesToNavMesh() const override;
    void CollectNavGeometry(NavGeometry& out) const override;

    // The shape with the object's scale applied (`scale` is the transform's lossy scale).
    virtual ShapeDesc Shape(Vector3 scale) const = 0;
    ColliderId colliderId() const { return collider_; }

    static void Reflect(TypeBuilder<Collider>& r);

protected:
    // A size or centre changed: the module rebuilds the shape.
    void ShapeChanged();
    // Adds the shape to navigation geometry; `world` is the shape's world pose with the centre applied.
    virtual void AddNavShape(NavGeometry& out, Vector3 position, Quaternion rotation,
                             Vector3 scale) const = 0;

private:
    friend class PhysicsModule;

    bool isTrigger_ = false;
    bool navigationStatic_ = false;
    Vector3 center_;
    float friction_ = 0.6f;
    float bounciness_ = 0.0f;

    ColliderId collider_;
    Ref<RigidBody> boundBody_;  // the body collider_ was made on
    uint64_t syncedChange_ = ~0ull;
    const Transform* syncedParent_ = nullptr;
    int syncedLayer_ = -1;
    Vector3 syncedScale_;
    Vector3 syncedPosition_;
    Quaternion syncedRotation_;
    bool shapeDirty_ = false;
};

}  // namespace engine
