/*
 * Defines the sound request record, its kinds and the static functions that raise it. Event
 * decides which of the other fields have a meaning.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

// A new kind also needs a raising function and a case in KvSoundManager::OnKvEvent, whose switch
// has no default and ignores unknown values.
enum class KvSoundManagerEvents : uint8_t {
    SetSoundVolume = 0,
    SetMusicVolume = 1,
    SetSoundStatus = 2,
    SetMusicStatus = 3,
    PlaySfxAtCamera = 4,
    PlaySfx = 5,
    PlayOneShot = 6,
    ChangeBgMusic = 7,
    PlayOneShotRandom = 8,
};

// Requests to the sound manager. Each raising function writes its kind and its own fields only.
struct KvSoundManagerEvent {
    KvSoundManagerEvents Event{};
    float Volume = 0;
    bool Status = false;
    // Used by the kinds that play or change a single clip; PlayOneShotRandom uses Clips instead.
    engine::Ref<engine::AudioClip> Clip;
    std::vector<engine::Ref<engine::AudioClip>> Clips;
    // Written by PlaySfx only; PlaySfxAtCamera takes its position from the camera.
    engine::Vector3 Position;

    static void SetSoundVolume(float volume);
    static void SetMusicVolume(float volume);
    static void SetSoundStatus(bool status);
    static void SetMusicStatus(bool status);
    static void PlaySfxAtCamera(engine::AudioClip* clip);
    static void PlaySfx(engine::AudioClip* clip, engine::Vector3 position);
    static void PlayOneShot(engine::AudioClip* clip);
    static void ChangeBgMusic(engine::AudioClip* clip);
    static void PlayOneShotRandom(std::vector<engine::Ref<engine::AudioClip>> clips);

private:
    static KvSoundManagerEvent _e;
};
