#pragma once

#include <vector>

#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "progression/minigames/MgEvents.h"

namespace engine {
class AudioClip;
class Collider;
class ParticleSystem;
class SceneObject;
class Template;
}  // namespace engine

// A ring of the sky ring; only the next one to fly through exists.
class MgRing : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<MgRing>& r);

    void Show(bool on);

    engine::Ref<engine::SceneObject> hudElement;
};

// The ring's trigger: the cat passing through it.
class MgRingDetector : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

// The rings in flight order (hierarchy order, inactive ones included); each pass lights the next.
class MgRings : public engine::Behaviour, public Korvane::Tools::Events::IKvEventListener<MgRingsEvent> {
public:
    static void Reflect(engine::TypeBuilder<MgRings>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(MgRingsEvent kvEventData) override;

    // Every ring off, count 0, the first ring on; the counter shows the target count.
    void Active();
    void DeActive();
    void ResetCount() { _ringsDetectCount = 0; }

    int DetectTarget() const { return _ringsDetectTarget; }
    int DetectCount() const { return _ringsDetectCount; }
    MgRing* CurrentRing() const;

    engine::Ref<engine::Template> collectEffect;
    engine::Ref<engine::AudioClip> collectSound;

private:
    void EnsureRings();
    void RatDetected();

    std::vector<engine::Ref<MgRing>> _rings;
    bool _collected = false;
    int _ringsDetectTarget = 0;
    int _ringsDetectCount = 0;
    engine::Ref<engine::ParticleSystem> _collectEffect;
};
