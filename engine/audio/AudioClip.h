#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Asset.h"

namespace engine {

// A sound: its length, and the decoded samples when it came from a WAV file.
class AudioClip : public Asset {
public:
    float length = 0.0f;
    int frequency = 44100;
    int channels = 1;
    // Interleaved 16-bit samples; empty for clips authored only by length.
    std::vector<int16_t> samples;
    std::string file;

    // Reads a PCM WAV file; nullptr when it is not one.
    static std::unique_ptr<AudioClip> FromWav(const std::string& file);
};

}  // namespace engine
