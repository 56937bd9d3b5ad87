/*
 * Ties one engine audio source to the stored switch and volume of its type. OnCreate records the
 * authored volume, OnStart applies the stored settings, and the listeners registered in OnEnable
 * follow later changes. Switching a type off sets the volume to zero without stopping playback
 * that is already running, while SwitchOn keeps new playback from starting.
 */
#include "framework/audio/KvAudioSource.h"

#include "core/events/RegisterEvent.h"
#include "framework/audio/KvSoundManager.h"

using Korvane::Tools::Events::RegisterEvent;

template <>
struct engine::EnumNames<KvAudioType> {
    // The names stand in the order of the enum values, Sound at index 0 and Music at index 1, so a
    // new type needs the same place in both lists.
    static constexpr std::array names{"Sound", "Music"};
};

void KvAudioSource::Reflect(engine::TypeBuilder<KvAudioSource>& r) {
    r.Field("audioSource", &KvAudioSource::audioSource).Field("audioType", &KvAudioSource::audioType);
    r.Method("Play", &KvAudioSource::Play).Method("Stop", &KvAudioSource::Stop);
}

void KvAudioSource::OnCreate() {
    // A source already assigned to the field wins; the component lookup is only the fallback.
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    // This must be read before any mute or scaling. Read after a mute it would be 0, and no stored
    // volume could raise the result again.
    if (audioSource) _defaultVolume = audioSource->volume;
}

void KvAudioSource::OnEnable() {
    RegisterEvent::KvEventStartListening<SoundOnEvent>(this);
    RegisterEvent::KvEventStartListening<MusicOnEvent>(this);
    RegisterEvent::KvEventStartListening<KvSoundManagerEvent>(this);
}

void KvAudioSource::OnDisable() {
    RegisterEvent::KvEventStopListening<SoundOnEvent>(this);
    RegisterEvent::KvEventStopListening<MusicOnEvent>(this);
    RegisterEvent::KvEventStopListening<KvSoundManagerEvent>(this);
}

void KvAudioSource::OnStart() {
    if (!SwitchOn()) {
        SetVolume(0.0f);
        return;
    }
    SetScaledVolume(audioType == KvAudioType::Sound ? KvSoundManager::SoundsVolume()
                                                    : KvSoundManager::MusicVolume());
}

// Switching on again restores the player's stored volume, scaled as at start.
void KvAudioSource::OnKvEvent(SoundOnEvent kvEventData) {
    if (audioType != KvAudioType::Sound) return;
    if (kvEventData.IsOn) {
        SetScaledVolume(KvSoundManager::SoundsVolume());
    } else {
        SetVolume(0.0f);
    }
}

void KvAudioSource::OnKvEvent(MusicOnEvent kvEventData) {
    if (audioType != KvAudioType::Music) return;
    if (kvEventData.IsOn) {
        SetScaledVolume(KvSoundManager::MusicVolume());
    } else {
        SetVolume(0.0f);
    }
}

// A volume change applies whatever the switch says.
void KvAudioSource::OnKvEvent(KvSoundManagerEvent kvEventData) {
    // The volume comes from the event and not from the stored value, so the result does not depend
    // on whether the sound manager has written the new value yet.
    if (audioType == KvAudioType::Sound && kvEventData.Event == KvSoundManagerEvents::SetSoundVolume) {
        SetScaledVolume(kvEventData.Volume);
    } else if (audioType == KvAudioType::Music && kvEventData.Event == KvSoundManagerEvents::SetMusicVolume) {
        SetScaledVolume(kvEventData.Volume);
    }
}

void KvAudioSource::Play() {
    if (SwitchOn() && Usable()) audioSource->Play();
}

void KvAudioSource::PlayOneShot(engine::AudioClip* clip) {
    if (SwitchOn() && Usable()) audioSource->PlayOneShot(clip);
}

void KvAudioSource::PlayOneShot(engine::AudioClip* clip, float volumeScale) {
    // This overload checks only that the source exists, so unlike the one above it also passes the
    // clip to an inactive or disabled source.
    if (SwitchOn() && audioSource) audioSource->PlayOneShot(clip, volumeScale);
}

void KvAudioSource::Stop() {
    if (audioSource) audioSource->Stop();
}

void KvAudioSource::Pause() {
    if (audioSource) audioSource->Pause();
}

void KvAudioSource::SetLoop(bool status) {
    if (audioSource) audioSource->loop = status;
}

void KvAudioSource::SetClip(engine::AudioClip* clip) {
    if (audioSource) audioSource->clip = clip;
}

engine::AudioClip* KvAudioSource::Clip() const {
    return audioSource ? audioSource->clip.get() : nullptr;
}

bool KvAudioSource::IsPlaying() const {
    return audioSource && audioSource->isPlaying();
}

bool KvAudioSource::HasClip() const {
    return Clip() != nullptr;
}

bool KvAudioSource::SwitchOn() const {
    return audioType == KvAudioType::Sound ? KvSoundManager::SoundsOn() : KvSoundManager::MusicOn();
}

bool KvAudioSource::Usable() const {
    return audioSource && audioSource->isActiveAndEnabled();
}

// Equals the authored volume times the stored one: with 0.8 authored and 0.5 stored, 0.8 - 0.5 *
// 0.8 gives 0.4. A stored 1 gives the authored volume back and a stored 0 gives silence.
void KvAudioSource::SetScaledVolume(float storedVolume) {
    SetVolume(_defaultVolume - (1.0f - storedVolume) * _defaultVolume);
}

void KvAudioSource::SetVolume(float volume) {
    if (audioSource) audioSource->SetVolume(volume);
}

HC_REGISTER_TYPE(KvAudioSource, KvBehaviour)
