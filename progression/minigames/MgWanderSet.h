#pragma once

#include <vector>

#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "progression/minigames/MgEvents.h"

namespace engine {
class AudioClip;
class ParticleSystem;
class Template;
}  // namespace engine

class MgWanderer;

// The wandering targets of one game: it counts the catches, drives the counter and reports when
// every target is caught. The targets are its children that are active when it first needs them.
class MgWanderSet : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<MgWanderSet>& r);

    // Every target stopped and shown again at its start pose; the counter shows the target count.
    void Active();
    // A fresh round: count 0, every shown target runs.
    void Run();
    // Extra time: every shown target runs, the count stays.
    void RunWithoutCountReset();
    void Stop();
    void ResetCount() { _detectCount = 0; }

    int DetectTarget() const { return _detectTarget; }
    int DetectCount() const { return _detectCount; }

    engine::Ref<engine::Template> collectEffect;

protected:
    MgWanderSet() = default;
    void Caught(MgWanderer* target);
    virtual void CollectTargets(std::vector<engine::Ref<MgWanderer>>& out) = 0;
    virtual void PlayCollectClip() = 0;
    virtual void RaiseAllCollected() = 0;

private:
    void EnsureTargets();

    std::vector<engine::Ref<MgWanderer>> _targets;
    bool _collected = false;
    int _detectTarget = 0;
    int _detectCount = 0;
    engine::Ref<engine::ParticleSystem> _collectEffect;
};

class MgFoods : public MgWanderSet, public Korvane::Tools::Events::IKvEventListener<MgFoodsEvent> {
public:
    static void Reflect(engine::TypeBuilder<MgFoods>& r);
    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(MgFoodsEvent kvEventData) override;

    engine::Ref<engine::AudioClip> collectSound;

protected:
    void CollectTargets(std::vector<engine::Ref<MgWanderer>>& out) override;
    void PlayCollectClip() override;
    void RaiseAllCollected() override;
};

class MgRats : public MgWanderSet, public Korvane::Tools::Events::IKvEventListener<MgRatsEvent> {
public:
    static void Reflect(engine::TypeBuilder<MgRats>& r);
    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(MgRatsEvent kvEventData) override;

    engine::Ref<engine::AudioClip> collectSound1;
    engine::Ref<engine::AudioClip> collectSound2;

protected:
    void CollectTargets(std::vector<engine::Ref<MgWanderer>>& out) override;
    void PlayCollectClip() override;
    void RaiseAllCollected() override;
};
