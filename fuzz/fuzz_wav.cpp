// The WAV loader: any bytes give a clip or a named reason, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/audio/AudioClip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto file = fuzz::Scratch() / "clip.wav";
    fuzz::Write(file, data, size);
    std::string why;
    auto clip = engine::AudioClip::FromWav(file.string(), &why);
    if (!clip && why.empty()) __builtin_trap();  // a refusal names its reason
    return 0;
}
