#pragma once

#include <cstdint>

#include "core/base/KvBehaviour.h"
#include "core/events/IKvEventListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Ref.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "framework/audio/MusicOnEvent.h"
#include "framework/audio/SoundOnEvent.h"

enum class KvAudioType : uint8_t { Sound = 0, Music = 1 };

// Wraps an engine audio source so it obeys the stored switch and volume of its type.
class KvAudioSource : public KvBehaviour,
                      public Korvane::Tools::Events::IKvEventListener<SoundOnEvent>,
                      public Korvane::Tools::Events::IKvEventListener<MusicOnEvent>,
                      public Korvane::Tools::Events::IKvEventListener<KvSoundManagerEvent> {
public:
    static void Reflect(engine::TypeBuilder<KvAudioSource>& r);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    void OnKvEvent(SoundOnEvent kvEventData) override;
    void OnKvEvent(MusicOnEvent kvEventData) override;
    void OnKvEvent(KvSoundManagerEvent kvEventData) override;

    // Only while the type's switch is on and the engine source is active and enabled.
    void Play();
    void PlayOneShot(engine::AudioClip* clip);
    // Only while the type's switch is on.
    void PlayOneShot(engine::AudioClip* clip, float volumeScale);
    void Stop();
    void Pause();
    void SetLoop(bool status);
    void SetClip(engine::AudioClip* clip);
    engine::AudioClip* Clip() const;
    bool IsPlaying() const;
    bool HasClip() const;

    KvAudioType audioType = KvAudioType::Sound;
    engine::Ref<engine::AudioSource> audioSource;

private:
    bool SwitchOn() const;
    bool Usable() const;
    void SetScaledVolume(float storedVolume);
    void SetVolume(float volume);

    float _defaultVolume = 1.0f;
};
