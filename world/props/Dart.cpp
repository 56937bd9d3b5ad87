/*
 * Handles what a dart does on contact. Stick freezes it and plays the hit effect and sound, and
 * UnStick pushes it off again, both using the ItemPhysics found at start. Balloons are handled
 * apart from that, in the dart's own collision callback.
 */
#include "world/props/Dart.h"

#include "core/utilities/KvUtilities.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Collision.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "world/props/IAttackable.h"
#include "world/props/ItemPhysics.h"
#include "world/props/Poppable.h"

void Dart::Reflect(engine::TypeBuilder<Dart>& r) {
    r.Field("dartHitEffect", &Dart::dartHitEffect).Field("dartHitSound", &Dart::dartHitSound);
}

void Dart::OnStart() {
    // Only a real ItemPhysics can be stuck and pushed off.
    _itemPhysics = dynamic_cast<ItemPhysics*>(KvUtilities::TryGetComponent<IItemPhysics>(transform()));
}

void Dart::OnCollisionEnter(const engine::Collision& collision) {
    IAttackable* target = KvUtilities::TryGetComponent<IAttackable>(collision.transform.get());
    // Other attackable props are left alone here. Zero force is enough, since Poppable ignores
    // both arguments.
    if (auto* balloon = dynamic_cast<Poppable*>(target)) balloon->OnAttack(transform()->forward(), 0.0f);
}

void Dart::Stick(engine::Vector3 hitPoint) {
    if (_itemPhysics) _itemPhysics->SetPhysics(false);
    KvUtilities::PlayEffectAt(dartHitEffect.get(), _dartHitEffect, hitPoint);
    KvSoundManagerEvent::PlayOneShot(dartHitSound.get());
}

void Dart::UnStick(float backForce) {
    // ApplyForce also switches physics back on, which undoes the freeze from Stick; the dart
    // leaves backwards along its own forward axis.
    if (_itemPhysics) _itemPhysics->ApplyForce(-transform()->forward(), backForce, 1.0f);
}

HC_REGISTER_TYPE(Dart, engine::Behaviour)
