#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/pool/ObjectPool.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class AudioClip;
class ParticleSystem;
class Template;
class Transform;
}  // namespace engine

// The toy gun: a press aims along the view with no reach limit, flashes the muzzle and sends a
// pooled bullet to the aimed point. Aimed at nothing it stays silent.
class GunShoot : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<GunShoot>& r);

    void OnStart() override;
    void Shoot();
    // A bullet that arrived goes back to the pool.
    void Recycle(engine::SceneObject* bulletObject);

    float shootRadius = 0.5f;
    int shootableLayer = 0;
    engine::Ref<engine::AudioClip> shootSound;
    engine::Ref<engine::Template> muzzleEffect;
    engine::Ref<engine::Transform> muzzleEffectContainer;
    engine::Ref<engine::Template> bullet;
    int bulletPoolSize = 10;
    engine::Ref<engine::Transform> bulletContainer;

    const engine::ObjectPool& pool() const { return _pool; }

private:
    // Where the bullet starts: the spawn point's offset from the gun, taken from the camera.
    engine::Vector3 SpawnPoint(engine::Transform& camera);

    engine::Ref<engine::Transform> _playerCamera;
    engine::Ref<engine::ParticleSystem> _muzzleEffect;
    engine::ObjectPool _pool;
};
