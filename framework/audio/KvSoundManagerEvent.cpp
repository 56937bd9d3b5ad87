/*
 * Turns static calls into sound manager events. Each function fills the one shared record and
 * triggers it, so callers need no reference to the manager. Fields that a function does not write
 * keep the values of earlier requests, and a listener may read only those that belong to the kind.
 */
#include "framework/audio/KvSoundManagerEvent.h"

#include "core/events/KvEventManager.h"

using Korvane::Tools::Events::KvEventManager;

KvSoundManagerEvent KvSoundManagerEvent::_e;

void KvSoundManagerEvent::SetSoundVolume(float volume) {
    _e.Event = KvSoundManagerEvents::SetSoundVolume;
    _e.Volume = volume;
    KvEventManager::TriggerEvent(_e);
}

void KvSoundManagerEvent::SetMusicVolume(float volume) {
    _e.Event = KvSoundManagerEvents::SetMusicVolume;
    _e.Volume = volume;
    KvEventManager::TriggerEvent(_e);
}

void KvSoundManagerEvent::SetSoundStatus(bool status) {
    _e.Event = KvSoundManagerEvents::SetSoundStatus;
    _e.Status = status;
    KvEventManager::TriggerEvent(_e);
}

void KvSoundManagerEvent::SetMusicStatus(bool status) {
    _e.Event = KvSoundManagerEvents::SetMusicStatus;
    _e.Status = status;
    KvEventManager::TriggerEvent(_e);
}

// The four single-clip requests share the Clip field, so each one replaces the clip left by the
// one before.
void KvSoundManagerEvent::PlaySfxAtCamera(engine::AudioClip* clip) {
    _e.Event = KvSoundManagerEvents::PlaySfxAtCamera;
    _e.Clip = clip;
    KvEventManager::TriggerEvent(_e);
}

void KvSoundManagerEvent::PlaySfx(engine::AudioClip* clip, engine::Vector3 position) {
    _e.Event = KvSoundManagerEvents::PlaySfx;
    _e.Clip = clip;
    _e.Position = position;
    KvEventManager::TriggerEvent(_e);
}

void KvSoundManagerEvent::PlayOneShot(engine::AudioClip* clip) {
    _e.Event = KvSoundManagerEvents::PlayOneShot;
    _e.Clip = clip;
    KvEventManager::TriggerEvent(_e);
}

void KvSoundManagerEvent::ChangeBgMusic(engine::AudioClip* clip) {
    _e.Event = KvSoundManagerEvents::ChangeBgMusic;
    _e.Clip = clip;
    KvEventManager::TriggerEvent(_e);
}

void KvSoundManagerEvent::PlayOneShotRandom(std::vector<engine::Ref<engine::AudioClip>> clips) {
    _e.Event = KvSoundManagerEvents::PlayOneShotRandom;
    // The list was taken by value, so moving it avoids a second copy. It stays in the shared
    // record until the next random request replaces it.
    _e.Clips = std::move(clips);
    KvEventManager::TriggerEvent(_e);
}
