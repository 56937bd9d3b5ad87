#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class AudioClip;
class ParticleSystem;
class Template;
}  // namespace engine

class ItemPhysics;

// A dart: the board makes it stick where it hit and later pushes it off; a dart that touches a
// balloon pops it.
class Dart : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<Dart>& r);

    void OnStart() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void Stick(engine::Vector3 hitPoint);
    void UnStick(float backForce);

    engine::Ref<engine::Template> dartHitEffect;
    engine::Ref<engine::AudioClip> dartHitSound;

private:
    engine::Ref<ItemPhysics> _itemPhysics;
    engine::Ref<engine::ParticleSystem> _dartHitEffect;
};
