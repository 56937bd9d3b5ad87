#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/pool/ObjectPool.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class AudioClip;
class Template;
class Transform;
}  // namespace engine

// Asks the cat to poop.
struct PowerPoopEvent {
    static void Poop();

private:
    static PowerPoopEvent _e;
};

// The poop power: a live prop from a pool, shot from here along the cat's view.
class PowerPoop : public engine::Behaviour, public Korvane::Tools::Events::IKvEventListener<PowerPoopEvent> {
public:
    static void Reflect(engine::TypeBuilder<PowerPoop>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnKvEvent(PowerPoopEvent kvEventData) override;

    const engine::ObjectPool& Pool() const { return _pool; }

    engine::Ref<engine::Template> poop;
    int poolSize = 10;
    float force = 8.0f;
    engine::Ref<engine::AudioClip> poopSound;

private:
    engine::Ref<engine::Transform> _playerCamera;
    engine::ObjectPool _pool;
};
