#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/math/Vector3.h"

namespace engine {

class AudioClip;

// Where sound goes: the null device (headless and tests) only records; the desktop plugs in a
// mixing device. A missing device never stops the game.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Returns a voice id, or -1.
    virtual int Play(const AudioClip& clip, float volume, float pitch, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void Pause(int voice, bool paused) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
};

class AudioModule : public EngineModule {
public:
    struct Played {
        std::string clip;
        float volume;
        bool loop;
        double at;  // real seconds since start
        bool oneShot;
    };

    AudioModule();
    ~AudioModule() override;

    int Play(const AudioClip& clip, float volume, float pitch, bool loop, bool oneShot);
    void Stop(int voice);
    void Pause(int voice, bool paused);
    void SetVolume(int voice, float volume);
    void SetDevice(std::unique_ptr<AudioDevice> device);
    const std::vector<Played>& played() const { return played_; }
    void ClearPlayed() { played_.clear(); }

private:
    std::unique_ptr<AudioDevice> device_;
    std::vector<Played> played_;
};

}  // namespace engine
