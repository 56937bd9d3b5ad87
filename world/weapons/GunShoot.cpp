/*
 * Aims with a sphere cast from the player's camera and sends a pooled bullet to what it met.
 * OnStart must run first, since it caches the camera and builds the pool that Shoot draws from. A
 * bullet is given this gun before it flies, so that on arrival it can come back through Recycle.
 */
#include "world/weapons/GunShoot.h"

#include "core/utilities/KvUtilities.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "world/player/PlayerData.h"
#include "world/weapons/GunBullet.h"

void GunShoot::Reflect(engine::TypeBuilder<GunShoot>& r) {
    r.Field("shootRadius", &GunShoot::shootRadius)
        .Field("shootableLayer", &GunShoot::shootableLayer)
        .Field("shootSound", &GunShoot::shootSound)
        .Field("muzzleEffect", &GunShoot::muzzleEffect)
        .Field("muzzleEffectContainer", &GunShoot::muzzleEffectContainer)
        .Field("bullet", &GunShoot::bullet)
        .Field("bulletPoolSize", &GunShoot::bulletPoolSize)
        .Field("bulletContainer", &GunShoot::bulletContainer)
        .Method("Shoot", &GunShoot::Shoot);
}

void GunShoot::OnStart() {
    if (engine::Camera* camera = PlayerData::PlayerCamera()) _playerCamera = camera->transform();
    if (bullet) _pool = engine::ObjectPool(bullet.get(), bulletPoolSize);
}

void GunShoot::Shoot() {
    engine::Transform* camera = _playerCamera.get();
    if (!camera || !bullet) return;
    engine::RaycastHit hit;
    // The target is settled at the press; a miss returns before flash, bullet and sound.
    if (!engine::Physics::SphereCast(camera->position(), shootRadius, camera->forward().normalized(), hit,
                                     engine::Physics::kInfinity, shootableLayer,
                                     engine::QueryTriggerInteraction::Ignore) ||
        !hit.collider)
        return;
    KvUtilities::PlayEffect(muzzleEffect.get(), _muzzleEffect, muzzleEffectContainer.get());
    // The pool may yield nothing; the flash and the sound still play then.
    if (engine::SceneObject* copy = _pool.Spawn(SpawnPoint(*camera), engine::Quaternion::identity())) {
        if (auto* flying = copy->GetComponent<GunBullet>()) {
            flying->SetGun(this);
            flying->MoveAndHit(hit.point, hit.collider.get());
        }
    }
    KvSoundManagerEvent::PlayOneShot(shootSound.get());
}

engine::Vector3 GunShoot::SpawnPoint(engine::Transform& camera) {
    engine::Transform* spawn = bulletContainer.get();
    if (!spawn) return transform()->position();
    engine::Transform* gun = spawn->parent();
    // Passing false keeps the local offset, so the position read next is that offset seen from the
    // camera. With an unrotated, unscaled camera at (0, 2, 0) and an offset of (0, 0, 1), the
    // bullet starts at (0, 2, 1).
    spawn->SetParent(&camera, false);
    const engine::Vector3 at = spawn->position();
    // Put back the same way, so the next shot finds the same offset.
    spawn->SetParent(gun, false);
    return at;
}

void GunShoot::Recycle(engine::SceneObject* bulletObject) {
    _pool.Recycle(bulletObject);
}

HC_REGISTER_TYPE(GunShoot, engine::Behaviour)
