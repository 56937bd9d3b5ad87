#pragma once

#include <memory>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/object/Ref.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Collider;
class RigidBody;
class CharacterJoint;
class Transform;

// Owns the physics world of the engine. Each physics step it moves bodies and colliders whose
// transforms were written (teleports; kinematic bodies travel), steps the world, writes the poses
// of dynamic bodies back to their transforms and delivers contact and trigger callbacks to the
// behaviours on each collider's object and, when different, on its body's object.
class PhysicsModule : public EngineModule {
public:
    PhysicsModule();
    ~PhysicsModule() override;

    // The current engine's module, or null without one.
    static PhysicsModule* Find();

    PhysicsWorld& world() { return world_; }
    void OnAttach(Engine& engine) override;
    void OnPhysicsSimulate(float fixedDt) override;

    // Brings the world up to date with the objects: bindings of colliders to bodies, written
    // transforms, layers, shapes. Queries call this first.
    void SyncTransforms();

    // Component bookkeeping.
    void AddBody(RigidBody* body);
    void RemoveBody(RigidBody* body);
    void AddCollider(Collider* collider);
    void RemoveCollider(Collider* collider);
    void AddJoint(CharacterJoint* joint);
    void RemoveJoint(CharacterJoint* joint);
    // A body appeared or went away somewhere: colliders re-find their bodies at the next sync.
    void MarkBindingsDirty() { bindingsDirty_ = true; }

    // Kept across rebuilds of either collider (a body appearing under it, say).
    void IgnoreCollision(Collider* a, Collider* b, bool ignore);

    // Maps world ids back to components; null for stale ids.
    Collider* ColliderOf(ColliderId id) const;
    RigidBody* BodyOf(BodyId id) const;

    // The layer collision matrix (rows as in PhysicsWorld::SetCollisionMatrix).
    void SetCollisionMatrix(const std::array<uint32_t, 32>& rows) { world_.SetCollisionMatrix(rows); }

private:
    void ReadProjectSettings(Engine& engine);
    void Rebind();
    void MakeCollider(Collider* c);
    void DropCollider(Collider* c);
    void SyncBody(RigidBody* b);
    void SyncCollider(Collider* c);
    void SyncJoints();
    void WriteBack();
    void DeliverContacts();
    void DeliverTriggers();

    PhysicsWorld world_;
    std::vector<Ref<RigidBody>> bodies_;
    std::vector<Ref<Collider>> colliders_;
    std::vector<Ref<CharacterJoint>> joints_;
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> ignored_;
    // Scratch of SyncTransforms, kept to spare allocations.
    std::vector<Transform*> written_, walk_;
    std::vector<RigidBody*> dirtyBodies_;
    std::vector<Collider*> dirtyColliders_;
    uint32_t visit_ = 0;
    bool bindingsDirty_ = false;
    bool jointsDirty_ = false;
    bool syncing_ = false;
};

}  // namespace engine
