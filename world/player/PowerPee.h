#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class ParticleSystem;
class Template;
}  // namespace engine

// Asks the cat to pee.
struct PowerPeeEvent {
    static void Pee();

private:
    static PowerPeeEvent _e;
};

// The pee power: an effect at the cat, made once and replayed on each use.
class PowerPee : public engine::Behaviour, public Korvane::Tools::Events::IKvEventListener<PowerPeeEvent> {
public:
    static void Reflect(engine::TypeBuilder<PowerPee>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(PowerPeeEvent kvEventData) override;

    engine::Ref<engine::Template> peeEffect;
    engine::Ref<engine::ParticleSystem> _peeEffect;
};
