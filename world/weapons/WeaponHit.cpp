/*
 * Sweeps a sphere from the player's camera when Hit is called and gives the blow to the first
 * thing met. Land tries an attackable prop first and the granny second, and its answer decides
 * whether effect and sound play. The bat, punch and taser types share this code and differ in the
 * granny force their constructors pass.
 */
#include "world/weapons/WeaponHit.h"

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
#include "world/props/IAttackable.h"
#include "world/weapons/GrannyKnock.h"

void WeaponHit::Reflect(engine::TypeBuilder<WeaponHit>& r) {
    r.Field("hitRadius", &WeaponHit::hitRadius)
        .Field("hitDistance", &WeaponHit::hitDistance)
        .Field("hitLayer", &WeaponHit::hitLayer)
        .Field("hitEffect", &WeaponHit::hitEffect)
        .Field("hitSound", &WeaponHit::hitSound)
        .Field("hitForceOnItems", &WeaponHit::hitForceOnItems)
        .Field("hitForceOnGranny", &WeaponHit::hitForceOnGranny)
        .Method("Hit", &WeaponHit::Hit);
}

void WeaponHit::OnStart() {
    if (engine::Camera* camera = PlayerData::PlayerCamera()) _playerCamera = camera->transform();
}

void WeaponHit::Hit() {
    const engine::Transform* camera = _playerCamera.get();
    if (!camera) return;
    const engine::Vector3 forward = camera->forward().normalized();
    engine::RaycastHit hit;
    // The nearest collider takes the blow: a plain wall on hitLayer in front of her stops it, and
    // nothing lands.
    if (!engine::Physics::SphereCast(camera->position(), hitRadius, forward, hit, hitDistance, hitLayer,
                                     engine::QueryTriggerInteraction::Ignore) ||
        !hit.collider)
        return;
    if (!Land(*hit.collider->transform(), forward, hit.point)) return;
    KvUtilities::PlayEffectAt(hitEffect.get(), _hitEffect, hit.point);
    KvSoundManagerEvent::PlayOneShot(hitSound.get());
}

bool WeaponHit::Land(const engine::Transform& hitTransform, engine::Vector3 forward,
                     engine::Vector3 point) const {
    if (auto* target = KvUtilities::TryGetComponent<IAttackable>(&hitTransform)) {
        // The vertical part is dropped to keep the push level, and the rest is not normalized
        // again: looking 60 degrees down hands over a vector of length 0.5.
        target->OnAttack({forward.x, 0.0f, forward.z}, hitForceOnItems);
        return true;
    }
    // The full view direction is kept here. A bat's 200 times 4 gives a push of 800, a taser's 100
    // gives 400.
    return GrannyKnock::Knock(&hitTransform, forward * (hitForceOnGranny * HitForceOnGrannyMultiplier),
                              point);
}

HC_REGISTER_TYPE(WeaponHit, engine::Behaviour)
HC_REGISTER_TYPE(BatHit, WeaponHit)
HC_REGISTER_TYPE(PunchHit, WeaponHit)
HC_REGISTER_TYPE(TaserHit, WeaponHit)
