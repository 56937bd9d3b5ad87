/*
 * Builds a small sound setup inside a test sandbox: a root object with the sound manager and two
 * child objects, one source for music and one for sound effects. The constructor wires both
 * sources into the manager, and the rig keeps the clips that tests play. PlayedCount then reads
 * the audio module's list of played clips to tell what was heard.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "framework/audio/KvAudioSource.h"
#include "framework/audio/KvSoundManager.h"
#include "support/Sandbox.h"

namespace kvtest {

inline std::unique_ptr<engine::AudioClip> MakeClip(const std::string& name, float length = 1.0f) {
    auto clip = std::make_unique<engine::AudioClip>();
    clip->SetName(name);
    clip->length = length;
    return clip;
}

// A sound manager with its music and sound sources, built the way the first scene holds them.
struct SoundRig {
    // The clips have default member initializers, which run before this body, so menuMusic can
    // already be handed to the music source here. The sound source starts with no clip.
    explicit SoundRig(engine::test::Sandbox& sandbox, float musicVolume = 0.8f, float soundVolume = 0.5f)
        : sandbox(sandbox) {
        engine::SceneObject* root = sandbox.Create("Sound");
        manager = root->AddComponent<KvSoundManager>();
        music = AddSource(root, "Music", KvAudioType::Music, musicVolume, menuMusic.get(), true);
        sound = AddSource(root, "Sfx", KvAudioType::Sound, soundVolume, nullptr, false);
        manager->musicSource = music;
        manager->soundSource = sound;
    }

    KvAudioSource* AddSource(engine::SceneObject* parent, const std::string& name, KvAudioType type,
                             float volume, engine::AudioClip* clip, bool loop) {
        engine::SceneObject* obj = sandbox.Create(name, parent->transform());
        auto* source = obj->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        source->volume = volume;
        source->loop = loop;
        source->clip = clip;
        // Added after the engine source is set up, as a scene builds it: the authored volume is read
        // at creation.
        auto* wrapper = obj->AddComponent<KvAudioSource>();
        wrapper->audioType = type;
        return wrapper;
    }

    engine::AudioModule& audio() { return sandbox.engine().Module<engine::AudioModule>(); }
    size_t PlayedCount(const std::string& clip) {
        size_t n = 0;
        // Matches by clip name, so clips counted apart need different names.
        for (const auto& p : audio().played()) n += p.clip == clip ? 1 : 0;
        return n;
    }

    // Held by reference: the sandbox must outlive the rig.
    engine::test::Sandbox& sandbox;
    // The rig owns the clips, while the engine source is given only a raw pointer.
    std::unique_ptr<engine::AudioClip> menuMusic = MakeClip("menu", 30.0f);
    std::unique_ptr<engine::AudioClip> playMusic = MakeClip("play", 30.0f);
    std::unique_ptr<engine::AudioClip> click = MakeClip("click", 0.1f);
    std::unique_ptr<engine::AudioClip> pop = MakeClip("pop", 0.1f);
    KvSoundManager* manager = nullptr;
    KvAudioSource* music = nullptr;
    KvAudioSource* sound = nullptr;
};

}  // namespace kvtest
