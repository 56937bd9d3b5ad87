/*
 * Declares the operations that KvRigidbody exposes to events and that other code can call
 * directly. They are virtual, so a derived component can change how one is carried out.
 */
#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RigidBody.h"
#include "engine/reflect/TypeBuilder.h"

// A facade over one rigid body; every operation needs `rb` set.
class KvRigidbodyBase : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<KvRigidbodyBase>& r);

    virtual void AddForce(engine::Vector3 force, engine::ForceMode mode);
    virtual void ResetVelocity();
    virtual void SetVelocity(engine::Vector3 velocity);
    virtual void SetKinematic(bool state);
    virtual engine::Vector3 GetVelocity();
    virtual void LaunchProjectile(engine::Transform* targetTransform, float reachTime);

    // Nothing here fills this field; it has to be assigned before the first operation.
    engine::Ref<engine::RigidBody> rb;

private:
    // Private, so derived classes reach the body through the operations or through rb itself.
    engine::RigidBody& Body() const;
};
