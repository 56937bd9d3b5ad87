/*
 * Flies a bullet to a point chosen beforehand by the shooter and applies the hit on arrival;
 * nothing is tested for collision on the way. MoveAndHit starts the tween and Arrive ends it,
 * first returning the bullet to its gun, then delivering the attack, the knock, the effect and the
 * sound.
 */
#include "world/weapons/GunBullet.h"

#include "core/utilities/KvUtilities.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "world/props/IAttackable.h"
#include "world/weapons/GrannyKnock.h"
#include "world/weapons/GunShoot.h"

void GunBullet::Reflect(engine::TypeBuilder<GunBullet>& r) {
    r.Field("moveSpeed", &GunBullet::moveSpeed)
        .Field("hitForceOnItems", &GunBullet::hitForceOnItems)
        .Field("hitForceOnGranny", &GunBullet::hitForceOnGranny)
        .Field("hitEffect", &GunBullet::hitEffect)
        .Field("hitSound", &GunBullet::hitSound);
}

void GunBullet::MoveAndHit(engine::Vector3 hitPoint, engine::Collider* hitCollider) {
    if (_tween.IsActive()) {
        // The pool handed this bullet out again: the old flight lands, but the bullet stays out.
        _superseded = true;
        // Completing runs the old flight's callback, so Arrive must see _superseded set here to
        // skip the recycling.
        _tween.Complete();
        _superseded = false;
    }
    engine::Transform* t = transform();
    t->LookAt(hitPoint);
    engine::Ref<engine::Collider> target = hitCollider;
    // Speed based, so moveSpeed is units per second: at 10, a point 25 units away takes 2.5
    // seconds.
    _tween = engine::Tween::DOMove(*t, hitPoint, moveSpeed)
                 .SetSpeedBased()
                 .SetEase(engine::Ease::Linear)
                 .OnComplete([this, hitPoint, target] { Arrive(hitPoint, target, !_superseded); });
}

void GunBullet::Arrive(engine::Vector3 hitPoint, engine::Ref<engine::Collider> hitCollider, bool backToPool) {
    if (backToPool) {
        if (_gun) {
            _gun->Recycle(gameObject());
        } else {
            gameObject()->SetActive(false);
        }
    }
    const engine::Vector3 forward = transform()->forward();
    // The collider may have gone during the flight; effect and sound still play then.
    const engine::Transform* hitTransform = hitCollider ? hitCollider->transform() : nullptr;
    if (auto* target = KvUtilities::TryGetComponent<IAttackable>(hitTransform))
        target->OnAttack(forward, hitForceOnItems);
    // Not an else: an attackable that also leads to her hit sensor gets both.
    if (hitTransform) GrannyKnock::Knock(hitTransform, forward * hitForceOnGranny, hitPoint);
    PlayHitEffect();
    KvSoundManagerEvent::PlayOneShot(hitSound.get());
}

void GunBullet::PlayHitEffect() {
    engine::ParticleSystem* effect = hitEffect.get();
    if (!effect) return;
    engine::SceneObject* obj = effect->gameObject();
    // Detached so that an inactive bullet does not keep the effect hidden as its child.
    obj->transform()->SetParent(nullptr);
    obj->SetActive(true);
    obj->transform()->SetPosition(transform()->position());
    effect->Play();
}

HC_REGISTER_TYPE(GunBullet, engine::Behaviour)
