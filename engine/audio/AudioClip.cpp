#include "engine/audio/AudioClip.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/AssetDatabase.h"

namespace engine {

namespace {
uint32_t U32(const std::vector<char>& d, size_t at) {
    uint32_t v = 0;
    std::memcpy(&v, d.data() + at, 4);
    return v;
}
uint16_t U16(const std::vector<char>& d, size_t at) {
    uint16_t v = 0;
    std::memcpy(&v, d.data() + at, 2);
    return v;
}

struct WavLoaderRegistration {
    WavLoaderRegistration() {
        AssetDatabase::RegisterLoader(".wav", [](const std::string& file, const std::string&) -> std::unique_ptr<Asset> {
            return AudioClip::FromWav(file);
        });
    }
};
const WavLoaderRegistration g_wav;
}  // namespace

std::unique_ptr<AudioClip> AudioClip::FromWav(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::vector<char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) != 0 || std::memcmp(d.data() + 8, "WAVE", 4) != 0) return nullptr;
    auto clip = std::make_unique<AudioClip>();
    clip->file = file;
    uint16_t bits = 0;
    bool haveFormat = false;
    for (size_t at = 12; at + 8 <= d.size();) {
        uint32_t size = U32(d, at + 4);
        size_t body = at + 8;
        if (body + size > d.size()) break;
        if (std::memcmp(d.data() + at, "fmt ", 4) == 0 && size >= 16) {
            if (U16(d, body) != 1) return nullptr;  // PCM only
            clip->channels = U16(d, body + 2);
            clip->frequency = static_cast<int>(U32(d, body + 4));
            bits = U16(d, body + 14);
            haveFormat = true;
        } else if (std::memcmp(d.data() + at, "data", 4) == 0 && haveFormat && bits == 16) {
            clip->samples.resize(size / 2);
            std::memcpy(clip->samples.data(), d.data() + body, clip->samples.size() * 2);
        }
        at = body + size + (size & 1);
    }
    if (!haveFormat || bits != 16 || clip->channels <= 0 || clip->frequency <= 0) return nullptr;
    clip->length = static_cast<float>(clip->samples.size()) / static_cast<float>(clip->channels * clip->frequency);
    return clip;
}

HC_REGISTER_TYPE_WITH(AudioClip, Asset, [](TypeBuilder<AudioClip>& r) { r.Field("length", &AudioClip::length); })

}  // namespace engine
