/*
 * Decodes WAV files into AudioClip assets and hooks the decoder up to the asset database for the
 * .wav extension. FromWav reads the whole file into memory, walks its chunks until it has a format
 * and then the samples, and derives the length from both. Failures come back through Refuse as a
 * null clip plus a reason, which the loader turns into a ContentError.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>

#include "engine/data/DataNode.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/AssetDatabase.h"

namespace engine {

namespace {
// Copies four bytes with no bounds check, so the caller must know that at + 4 lies within the
// buffer. The bytes are taken in host order, which matches the file on a little-endian machine.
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
bool IsChunk(const std::vector<char>& d, size_t at, const char* id) {
    return std::memcmp(d.data() + at, id, 4) == 0;
}

struct WavLoaderRegistration {
    WavLoaderRegistration() {
        AssetDatabase::RegisterLoader(
            ".wav", [](const std::string& file, const std::string& path) -> std::unique_ptr<Asset> {
                std::string whyNot;
                auto clip = AudioClip::FromWav(file, &whyNot);
                if (!clip) throw ContentError("asset '" + path + "' could not be read: " + whyNot);
                return clip;
            });
    }
};
// Its constructor runs during static initialisation, so the loader is registered without an
// explicit call.
const WavLoaderRegistration g_wav;

std::unique_ptr<AudioClip> Refuse(std::string* whyNot, const char* reason) {
    if (whyNot) *whyNot = reason;
    return nullptr;
}
}  // namespace

std::unique_ptr<AudioClip> AudioClip::FromWav(const std::string& file, std::string* whyNot) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Refuse(whyNot, "could not be opened");
    std::vector<char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (d.size() < 12 || !IsChunk(d, 0, "RIFF") || !IsChunk(d, 8, "WAVE"))
        return Refuse(whyNot, "bad header");
    auto clip = std::make_unique<AudioClip>();
    clip->file = file;
    bool haveFormat = false;
    bool haveData = false;
    // Sizes are 32-bit in the file and added in size_t (64-bit), so no sum below wraps.
    for (size_t at = 12; at + 8 <= d.size() && !haveData;) {
        const uint64_t size = U32(d, at + 4);
        const size_t body = at + 8;
        const bool pastEnd = body + size > d.size();
        if (IsChunk(d, at, "fmt ")) {
            if (pastEnd) return Refuse(whyNot, "format chunk past the end of the file");
            if (size < 16) return Refuse(whyNot, "bad format chunk");
            const uint16_t format = U16(d, body);
            const uint16_t channels = U16(d, body + 2);
            const uint32_t frequency = U32(d, body + 4);
            const uint16_t bits = U16(d, body + 14);
            // PCM, 16-bit only; the rate must fit the clip's int.
            if (format != 1 || bits != 16 || channels == 0 || frequency == 0 ||
                frequency > static_cast<uint32_t>(std::numeric_limits<int>::max()))
                return Refuse(whyNot, "unsupported format");
            clip->channels = channels;
            clip->frequency = static_cast<int>(frequency);
            haveFormat = true;
        } else if (IsChunk(d, at, "data")) {
            if (!haveFormat) return Refuse(whyNot, "no format chunk before the data chunk");
            if (pastEnd) return Refuse(whyNot, "data chunk past the end of the file");
            // An odd trailing byte is dropped: a size of 5 gives 2 samples.
            clip->samples.resize(static_cast<size_t>(size / 2));
            if (!clip->samples.empty())
                std::memcpy(clip->samples.data(), d.data() + body, clip->samples.size() * 2);
            haveData = true;
        } else if (pastEnd) {
            break;  // a trailing chunk we do not read may be cut short
        }
        // Chunks are padded to an even size, and the padding is not counted in `size`. A 5-byte
        // chunk with its body at 20 is followed by one at 26, not 25.
        at = body + size + (size & 1);
    }
    if (!haveData)
        return Refuse(whyNot, haveFormat ? "no data chunk" : "no format chunk before the data chunk");
    // Data is accepted only after a valid format, so neither factor is zero. For example, 88200
    // samples in 2 channels at 44100 Hz last 1 second.
    const double perSecond = static_cast<double>(clip->channels) * static_cast<double>(clip->frequency);
    clip->length = static_cast<float>(static_cast<double>(clip->samples.size()) / perSecond);
    return clip;
}

HC_REGISTER_TYPE_WITH(AudioClip, Asset, [](TypeBuilder<AudioClip>& r) { r.Field("length", &AudioClip::length); })

}  // namespace engine
