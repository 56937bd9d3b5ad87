/*
 * Declares the manager that listens for sound requests and for music switch notices. Other classes
 * read the stored settings through the static getters, which need no instance, and ask for changes
 * or playback by raising a KvSoundManagerEvent.
 */
#pragma once

#include "core/base/KvPersistentSingleton.h"
#include "core/events/IKvEventListener.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "framework/audio/KvAudioSource.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "framework/audio/MusicOnEvent.h"

// Plays one-shots and background music under the stored sound and music switches and volumes.
class KvSoundManager : public KvPersistentSingleton<KvSoundManager>,
                       public Korvane::Tools::Events::IKvEventListener<KvSoundManagerEvent>,
                       public Korvane::Tools::Events::IKvEventListener<MusicOnEvent> {
public:
    static void Reflect(engine::TypeBuilder<KvSoundManager>& r);

    void OnDisable() override;
    void OnStart() override;
    void OnEnable() override;

    void OnKvEvent(KvSoundManagerEvent kvEventData) override;
    void OnKvEvent(MusicOnEvent kvEventData) override;

    static bool MasterVolumeEnabled() { return _masterVolumeEnabled; }
    // On exactly when the stored switch is 1.
    static bool SoundsOn();
    static bool MusicOn();
    // Both volumes read as 1.0 until one has been stored, which leaves sources at their authored
    // level.
    static float SoundsVolume();
    static float MusicVolume();

    // Both refs may be empty: the methods that use them check first and then do nothing.
    engine::Ref<KvAudioSource> musicSource;
    engine::Ref<KvAudioSource> soundSource;

protected:
    engine::Ref<engine::Camera> _camera;

private:
    // These are private because requests reach them through OnKvEvent and not by direct calls.
    void PlayOneShot(engine::AudioClip* clip);
    void PlayOneShotRandom(const std::vector<engine::Ref<engine::AudioClip>>& clips);
    void ChangeBgMusic(engine::AudioClip* clip);
    void PlaySfx(engine::AudioClip* clip, engine::Vector3 position);
    void PlaySfxAtCamera(engine::AudioClip* clip);
    void SetSoundStatus(bool status);
    void SetMusicStatus(bool status);
    void MusicCheck();
    void EnableMasterSound(bool enable);
    void PlayBgMusic();

    // Shared by all instances. It gates PlaySfx and MusicCheck, but not PlayOneShot or
    // ChangeBgMusic.
    static inline bool _masterVolumeEnabled = true;
};
