/*
 * Carries out the sound requests raised through KvSoundManagerEvent and keeps the switches and
 * volumes in the preferences. OnKvEvent sends each kind to one private method or preference write.
 * A switch change is stored first and then announced by a second event, on which KvAudioSource
 * components adjust their volume and this manager starts or stops the music. Playback goes through
 * musicSource and soundSource, which apply their own switch checks, except for positioned effects,
 * which check the sound switch here.
 */
#include "framework/audio/KvSoundManager.h"

#include "core/constants/KvConstants.h"
#include "core/events/RegisterEvent.h"
#include "engine/math/Random.h"
#include "engine/object/Transform.h"
#include "engine/prefs/Prefs.h"
#include "framework/audio/SoundOnEvent.h"

using engine::Prefs;
using Korvane::Tools::Events::RegisterEvent;
using Keys = KvConstants::KvData::KvPrefs;

void KvSoundManager::Reflect(engine::TypeBuilder<KvSoundManager>& r) {
    r.Field("musicSource", &KvSoundManager::musicSource)
        .Field("soundSource", &KvSoundManager::soundSource)
        .Field("_camera", &KvSoundManager::_camera);
}

bool KvSoundManager::SoundsOn() {
    // The default of 1 means sounds are on until a value has been stored.
    return Prefs::GetInt(Keys::SoundsEnabled, 1) == 1;
}
bool KvSoundManager::MusicOn() {
    return Prefs::GetInt(Keys::MusicEnabled, 1) == 1;
}
float KvSoundManager::SoundsVolume() {
    return Prefs::GetFloat(Keys::SoundsVolume, 1.0f);
}
float KvSoundManager::MusicVolume() {
    return Prefs::GetFloat(Keys::MusicVolume, 1.0f);
}

void KvSoundManager::OnEnable() {
    RegisterEvent::KvEventStartListening<KvSoundManagerEvent>(this);
    RegisterEvent::KvEventStartListening<MusicOnEvent>(this);
}

void KvSoundManager::OnDisable() {
    RegisterEvent::KvEventStopListening<KvSoundManagerEvent>(this);
    RegisterEvent::KvEventStopListening<MusicOnEvent>(this);
    // An override replaces the base version, so the singleton's own OnDisable has to be called by
    // hand.
    KvPersistentSingleton<KvSoundManager>::OnDisable();
}

// The authored music starts at launch when music is on.
void KvSoundManager::OnStart() {
    if (!_camera) _camera = engine::Camera::main();
    KvPersistentSingleton<KvSoundManager>::OnStart();
    // Without an authored clip nothing starts here, and the music waits for a ChangeBgMusic
    // request.
    if (musicSource && musicSource->HasClip()) MusicCheck();
}

void KvSoundManager::OnKvEvent(KvSoundManagerEvent kvEventData) {
    switch (kvEventData.Event) {
        case KvSoundManagerEvents::SetSoundVolume:
            // Only the preference is written here. KvAudioSource components listen to the same
            // event and set their own volume from it.
            Prefs::SetFloat(Keys::SoundsVolume, kvEventData.Volume);
            break;
        case KvSoundManagerEvents::SetMusicVolume:
            Prefs::SetFloat(Keys::MusicVolume, kvEventData.Volume);
            break;
        case KvSoundManagerEvents::SetSoundStatus:
            SetSoundStatus(kvEventData.Status);
            break;
        case KvSoundManagerEvents::SetMusicStatus:
            SetMusicStatus(kvEventData.Status);
            break;
        case KvSoundManagerEvents::PlaySfxAtCamera:
            PlaySfxAtCamera(kvEventData.Clip.get());
            break;
        case KvSoundManagerEvents::PlaySfx:
            PlaySfx(kvEventData.Clip.get(), kvEventData.Position);
            break;
        case KvSoundManagerEvents::PlayOneShot:
            PlayOneShot(kvEventData.Clip.get());
            break;
        case KvSoundManagerEvents::ChangeBgMusic:
            ChangeBgMusic(kvEventData.Clip.get());
            break;
        case KvSoundManagerEvents::PlayOneShotRandom:
            PlayOneShotRandom(kvEventData.Clips);
            break;
    }
}

// Rereads the stored switch rather than trusting the record.
void KvSoundManager::OnKvEvent(MusicOnEvent kvEventData) {
    if (kvEventData.Event == MusicOnEvents::OnStateChange) MusicCheck();
}

void KvSoundManager::PlayOneShot(engine::AudioClip* clip) {
    // No switch check is needed here, because KvAudioSource::PlayOneShot ignores the clip while
    // the switch of its type is off.
    if (soundSource) soundSource->PlayOneShot(clip);
}

void KvSoundManager::PlayOneShotRandom(const std::vector<engine::Ref<engine::AudioClip>>& clips) {
    // An empty list has no valid index, so it must return before the draw.
    if (clips.empty()) return;
    // Relies on Range leaving out its upper bound: with three clips the bounds are 0 and 3, and
    // the valid indexes are 0, 1 and 2.
    const int index = engine::Random::Range(0, static_cast<int>(clips.size()));
    PlayOneShot(clips[static_cast<size_t>(index)].get());
}

// The clip already playing is not restarted; a new one waits silently while music is off.
void KvSoundManager::ChangeBgMusic(engine::AudioClip* clip) {
    if (!clip || !musicSource || clip == musicSource->Clip()) return;
    musicSource->Stop();
    // The clip is set even while music is off. Play then does nothing, and a later MusicCheck with
    // music on starts this clip.
    musicSource->SetClip(clip);
    musicSource->Play();
}

// A temporary source at the engine's default volume; the stored sound volume is not applied.
void KvSoundManager::PlaySfx(engine::AudioClip* clip, engine::Vector3 position) {
    if (_masterVolumeEnabled && SoundsOn()) engine::AudioSource::PlayClipAtPoint(clip, position);
}

void KvSoundManager::PlaySfxAtCamera(engine::AudioClip* clip) {
    // The camera is looked up again when the ref is empty, for example after the earlier one was
    // destroyed. With no main camera the effect is dropped.
    if (!_camera) _camera = engine::Camera::main();
    if (!_camera) return;
    PlaySfx(clip, _camera->transform()->position());
}

void KvSoundManager::SetSoundStatus(bool status) {
    // The write must come before the event, which carries the value read back from the
    // preferences.
    Prefs::SetInt(Keys::SoundsEnabled, status ? 1 : 0);
    SoundOnEvent::OnStateChange(SoundsOn());
}

void KvSoundManager::SetMusicStatus(bool status) {
    // The write must come first here too, because MusicCheck, run on the event, reads the stored
    // switch again.
    Prefs::SetInt(Keys::MusicEnabled, status ? 1 : 0);
    MusicOnEvent::OnStateChange(MusicOn());
}

void KvSoundManager::MusicCheck() {
    if (!musicSource) return;
    if (_masterVolumeEnabled && MusicOn()) {
        musicSource->Play();
    } else {
        // Stops playback itself, whereas KvAudioSource answers the same switch change only by
        // setting its volume to zero.
        musicSource->Stop();
    }
}

// Kept for the settings layer: the master switch is never turned off.
void KvSoundManager::EnableMasterSound(bool /*enable*/) {
    _masterVolumeEnabled = true;
    MusicCheck();
}

void KvSoundManager::PlayBgMusic() {
    if (musicSource) musicSource->Play();
}

HC_REGISTER_TYPE(KvSoundManager, KvBehaviour)
