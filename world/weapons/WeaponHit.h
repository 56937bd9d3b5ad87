#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class AudioClip;
class ParticleSystem;
class Template;
class Transform;
}  // namespace engine

// A hand weapon's blow: a short sphere sweep along the cat's view. A prop it meets is pushed; the
// granny is knocked down with a ragdoll push far stronger than the slap's.
class WeaponHit : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<WeaponHit>& r);

    void OnStart() override;
    void Hit();

    float hitRadius = 0.5f;
    float hitDistance = 1.0f;
    int hitLayer = 0;
    engine::Ref<engine::Template> hitEffect;
    engine::Ref<engine::AudioClip> hitSound;
    float hitForceOnItems = 5.0f;
    float hitForceOnGranny;

    static constexpr int HitForceOnGrannyMultiplier = 4;

protected:
    explicit WeaponHit(float forceOnGranny) : hitForceOnGranny(forceOnGranny) {}

private:
    // The hit has landed when it found a prop or the granny.
    bool Land(const engine::Transform& hitTransform, engine::Vector3 forward, engine::Vector3 point) const;

    engine::Ref<engine::Transform> _playerCamera;
    engine::Ref<engine::ParticleSystem> _hitEffect;
};

class BatHit : public WeaponHit {
public:
    BatHit() : WeaponHit(200.0f) {}
};

class PunchHit : public WeaponHit {
public:
    PunchHit() : WeaponHit(200.0f) {}
};

class TaserHit : public WeaponHit {
public:
    TaserHit() : WeaponHit(100.0f) {}
};
