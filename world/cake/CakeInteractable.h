#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TweenHandle.h"
#include "world/cake/CakeEvent.h"
#include "world/props/Interactable.h"

namespace engine {
class AudioClip;
class ParticleSystem;
class SceneObject;
class Template;
class Transform;
}  // namespace engine

class AiWayPoint;
class KvAudioSource;

// The birthday cake with a fuse. Lighting it sends the granny to its stand point; once
// she is there the tune plays and, after a delay, it blows up in her face. It comes back when her
// chase is over, or on its own when she never arrives.
class CakeInteractable : public Interactable, public Korvane::Tools::Events::IKvEventListener<CakeEvent> {
public:
    static void Reflect(engine::TypeBuilder<CakeInteractable>& r);

    void OnEnable() override;
    // Stops listening and kills both timers. A prank still running (a rental ended under it) is
    // reset on both sides, so the cake can be lit again and the granny's side does not stay on.
    void OnDisable() override;
    void OnInteract() override;
    void OnKvEvent(CakeEvent kvEventData) override;

    bool isActive() const { return _isActive; }
    // The blast is counting down (her arrival was seen).
    bool blastPending() const { return _blastTimerTween.IsActive(); }
    bool giveUpPending() const { return _resetTimerTween.IsActive(); }

    float resetTimeIfGrannyHit = 10.0f;
    engine::Ref<engine::Transform> grannyResetPoint;
    engine::Ref<AiWayPoint> grannyStandPoint;
    engine::Ref<engine::Template> fuseEffect;
    engine::Ref<engine::Transform> fuseEffectContainer;
    engine::Ref<KvAudioSource> fuseSoundSource;
    engine::Ref<KvAudioSource> birthdaySoundSource;
    float blastDelayAfterFuse = 2.0f;
    engine::Ref<engine::Template> blastEffect;
    engine::Ref<engine::Transform> blastEffectContainer;
    engine::Ref<engine::AudioClip> blastSound;
    engine::Ref<engine::SceneObject> cakeMesh;

private:
    void Blast();
    void GiveUp();
    void ResetCake();
    void StopFuse();

    bool _isActive = false;
    engine::TweenHandle _resetTimerTween;
    engine::Ref<engine::ParticleSystem> _fuseEffect;
    engine::TweenHandle _blastTimerTween;
    engine::Ref<engine::ParticleSystem> _blastEffect;
};
