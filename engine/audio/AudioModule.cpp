/*
 * Hands playback requests to an optional audio device and keeps a list of what was asked for. With
 * no device Play returns -1, which the other calls ignore, so callers need no special case.
 */
#include "engine/audio/AudioModule.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/time/Time.h"

namespace engine {

HC_ENGINE_MODULE(AudioModule, 80)

AudioModule::AudioModule() = default;
AudioModule::~AudioModule() = default;

int AudioModule::Play(const AudioClip& clip, float volume, float pitch, bool loop, bool oneShot) {
    // Recorded before the device is consulted, so a run without sound still gets its entry.
    played_.push_back({clip.name(), volume, loop, Time::realtimeSinceStartupAsDouble(), oneShot});
    return device_ ? device_->Play(clip, volume, pitch, loop) : -1;
}

void AudioModule::Stop(int voice) {
    if (device_ && voice >= 0) device_->Stop(voice);
}
void AudioModule::Pause(int voice, bool paused) {
    if (device_ && voice >= 0) device_->Pause(voice, paused);
}
void AudioModule::SetVolume(int voice, float volume) {
    if (device_ && voice >= 0) device_->SetVolume(voice, volume);
}
void AudioModule::SetDevice(std::unique_ptr<AudioDevice> device) { device_ = std::move(device); }

}  // namespace engine
