#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class AudioClip;
class Collider;
class ParticleSystem;
}  // namespace engine

class GunShoot;

// A pooled toy-gun bullet: flies straight to the aimed point and hits what was aimed at there.
class GunBullet : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<GunBullet>& r);

    // A flight still running lands at once first; then this one starts.
    void MoveAndHit(engine::Vector3 hitPoint, engine::Collider* hitCollider);
    void SetGun(GunShoot* gun) { _gun = gun; }
    bool inFlight() const { return _tween.IsActive(); }

    float moveSpeed = 10.0f;
    float hitForceOnItems = 5.0f;
    float hitForceOnGranny = 100.0f;
    engine::Ref<engine::ParticleSystem> hitEffect;
    engine::Ref<engine::AudioClip> hitSound;

private:
    void Arrive(engine::Vector3 hitPoint, engine::Ref<engine::Collider> hitCollider, bool backToPool);
    void PlayHitEffect();

    engine::TweenHandle _tween;
    engine::Ref<GunShoot> _gun;
    bool _superseded = false;
};
