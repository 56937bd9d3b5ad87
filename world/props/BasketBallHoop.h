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

// The hoop's trigger: a ball falling in from above the rim plays the shot effect and sound. Scoring is
// the basketball task's business.
class BasketBallHoop : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<BasketBallHoop>& r);

    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<engine::Transform> checkBallAbovePoint;
    engine::Ref<engine::Template> shotEffect;
    engine::Ref<engine::Transform> shotEffectContainer;
    engine::Ref<engine::AudioClip> shotSound;

private:
    engine::Ref<engine::ParticleSystem> _shotEffect;
};
