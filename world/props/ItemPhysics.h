#pragma once

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "world/props/IItemPhysics.h"

namespace engine {
class Collider;
class RigidBody;
}  // namespace engine

// The physics of a movable prop. It rests frozen until something switches it on; once live, the first
// touch with another movable prop shoves that prop along the line of centres, which wakes it too.
class ItemPhysics : public engine::Behaviour, public IItemPhysics {
public:
    static void Reflect(engine::TypeBuilder<ItemPhysics>& r);

    void OnStart() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void SetPhysics(bool enable) override;
    void ApplyForce(engine::Vector3 direction, float force, float forceMultiplier) override;
    // The one-time set-up, now: for copies used before their first frame.
    void StartManually();

    engine::RigidBody* Rb() const { return _rb.get(); }
    bool CheckCollisions() const { return _checkCollisions; }
    bool started() const { return _started; }

    bool disableColliderObject = false;
    float collisionForceMultiplier = 3.0f;

private:
    void SetUp();
    bool HasApplied(const ItemPhysics* other) const;

    bool _started = false;
    engine::Ref<engine::RigidBody> _rb;
    engine::Ref<engine::Collider> _col;
    bool _checkCollisions = false;
    // Each pair of props shoves once while the scene lives.
    std::vector<engine::Ref<ItemPhysics>> _appliedPhysicsItems;
};
