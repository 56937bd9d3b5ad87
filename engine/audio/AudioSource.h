#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

namespace engine {

// Plays clips through the engine's audio device. Whether it is playing follows the clip's length in
// real time (sound does not stop when game time does).
class AudioSource : public Behaviour {
public:
    Ref<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    float spatialBlend = 0.0f;

    void OnCreate() override;
    void OnDisable() override;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1.0f);
    bool isPlaying() const;
    // Sets `volume` and applies it to the voice already playing, if any.
    void SetVolume(float value);
    float time() const;

    // Plays a clip once at a world point, from a temporary source.
    static void PlayClipAtPoint(AudioClip* clip, Vector3 point, float volume = 1.0f);

    static void Reflect(TypeBuilder<AudioSource>& r);

private:
    double startedAt_ = -1.0;
    double pausedAt_ = -1.0;
    int voice_ = -1;
};

}  // namespace engine
