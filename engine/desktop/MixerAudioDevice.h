#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioModule.h"

struct Mix_Chunk;

namespace engine {

// Plays clips through SDL2_mixer. Clips are converted to the device's format once, on first play.
// Voice ids carry a generation, so a stale id never touches the sound now using its channel.
class MixerAudioDevice : public AudioDevice {
public:
    // Nullptr (with `error` set) when no audio device can be opened; the game then runs silent.
    static std::unique_ptr<MixerAudioDevice> Open(std::string& error);
    ~MixerAudioDevice() override;
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    int Play(const AudioClip& clip, float volume, float pitch, bool loop) override;
    void Stop(int voice) override;
    void Pause(int voice, bool paused) override;
    void SetVolume(int voice, float volume) override;

private:
    MixerAudioDevice() = default;
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    // The channel of a live voice, or -1.
    int ChannelOf(int voice) const;

    static constexpr int kChannels = 32;
    int frequency_ = 0;
    int channels_ = 0;
    unsigned short format_ = 0;
    // Keyed by clip object id; clips are shared for the run, so chunks live until the device closes.
    std::map<uint64_t, Mix_Chunk*> chunks_;
    std::vector<int> voiceOnChannel_;
    int nextGeneration_ = 1;
    bool started_ = false;
};

}  // namespace engine
