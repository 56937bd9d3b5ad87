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

    // Reads a 16-bit PCM WAV file; nullptr when it is not one, with the reason in `whyNot`
    // ("bad header", "unsupported format", "data chunk past the end of the file", ...).
    static std::unique_ptr<AudioClip> FromWav(const std::string& file, std::string* whyNot = nullptr);
};

}  // namespace engine
