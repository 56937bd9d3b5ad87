/*
 * Builds WAV files byte by byte and checks what AudioClip::FromWav makes of them. Small helpers
 * nest into one another, from little-endian numbers through chunks to the RIFF wrapper, and can
 * produce headers that contradict their contents. The fixture writes the bytes to a temporary
 * directory; the tests then compare the samples and length, or the exact refusal reason, and
 * finally the message logged by an asset load.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"
#include "engine/scene/AssetDatabase.h"
#include "tests/engine/prefs/TempDir.h"

using namespace engine;

namespace {

// Lowest byte first, so 8000 (0x1F40) becomes 40 1F 00 00. The braced list builds the string from
// the characters themselves, so zero bytes are kept and the result is 4 bytes long.
std::string Le32(uint32_t v) {
    return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
            static_cast<char>(v >> 24)};
}
std::string Le16(uint16_t v) {
    return {static_cast<char>(v), static_cast<char>(v >> 8)};
}
// A negative declaredSize means the true size; any other value is written as given, to make a
// header that lies. The parameter is 64 bits wide so that large 32-bit sizes do not collide with
// -1. An odd body gets a zero pad byte that the size does not count.
std::string Chunk(const std::string& id, const std::string& body, int64_t declaredSize = -1) {
    const auto size =
        declaredSize < 0 ? static_cast<uint32_t>(body.size()) : static_cast<uint32_t>(declaredSize);
    return id + Le32(size) + body + (body.size() % 2 ? std::string(1, '\0') : "");
}
std::string Fmt(uint16_t format, uint16_t channels, uint32_t frequency, uint16_t bits) {
    // Narrowed to 16 bits: 65535 channels of 2 bytes are 131070, stored as 65534. The byte rate
    // below likewise wraps at 32 bits, so the huge-rate case has a header whose derived fields
    // disagree with its channels and rate.
    const uint16_t align = static_cast<uint16_t>(channels * (bits / 8));
    return Chunk("fmt ", Le16(format) + Le16(channels) + Le32(frequency) + Le32(frequency * align) +
                             Le16(align) + Le16(bits));
}
std::string Riff(const std::string& chunks) {
    // The RIFF size covers the "WAVE" tag as well as the chunks, hence the extra 4.
    return "RIFF" + Le32(static_cast<uint32_t>(chunks.size() + 4)) + "WAVE" + chunks;
}
std::string Samples(size_t count) {
    return std::string(count * 2, '\x01');
}

class WavLoader : public ::testing::Test {
protected:
    // Each call overwrites the same file, so a path from an earlier call now leads to the newest
    // bytes.
    std::string Write(const std::string& bytes) {
        const auto file = dir_ / "clips" / "sound.wav";
        std::filesystem::create_directories(file.parent_path());
        test::WriteBytes(file, bytes);
        return file.string();
    }
    test::TempDir dir_;
};

TEST_F(WavLoader, ReadsPcmAndKnowsItsLength) {
    struct Case {
        const char* name;
        std::string bytes;
        size_t samples;
        double length;
    };
    // Samples are counted over all channels, so stereo length is 1600 / (2 * 8000) = 0.1 s. The
    // 3-byte LIST body makes the reader skip a pad byte to find the data chunk.
    const Case cases[] = {
        {"mono", Riff(Fmt(1, 1, 8000, 16) + Chunk("data", Samples(800))), 800, 0.1},
        {"stereo after a list chunk",
         Riff(Fmt(1, 2, 8000, 16) + Chunk("LIST", "abc") + Chunk("data", Samples(1600))), 1600, 0.1},
        {"empty data chunk", Riff(Fmt(1, 1, 8000, 16) + Chunk("data", "")), 0, 0.0},
        // The rate product no longer fits 32 bits: 65535 channels at 2^31 - 1 Hz.
        {"huge rate", Riff(Fmt(1, 65535, 2147483647u, 16) + Chunk("data", Samples(4))), 4,
         4.0 / (65535.0 * 2147483647.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string whyNot;
        auto clip = AudioClip::FromWav(Write(c.bytes), &whyNot);
        ASSERT_NE(clip, nullptr) << whyNot;
        EXPECT_EQ(clip->samples.size(), c.samples);
        EXPECT_TRUE(std::isfinite(clip->length));
        EXPECT_NEAR(clip->length, c.length, 1e-6);
    }
}

TEST_F(WavLoader, MalformedFilesAreRefusedWithTheReason) {
    const std::string fmt = Fmt(1, 1, 8000, 16);
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    // The size 0xFFFFFFF0 is there for 32-bit arithmetic: the data begins at byte 44, and 44 +
    // 0xFFFFFFF0 wraps to 28, which looks as if it were inside the 52-byte file. The rate
    // 0x80000000 is one more than the 2147483647 accepted in the test above.
    const Case cases[] = {
        {"empty file", "", "bad header"},
        {"too short", "RIFF", "bad header"},
        {"not riff", "RIFX" + Le32(4) + "WAVE", "bad header"},
        {"not wave", "RIFF" + Le32(4) + "AVI ", "bad header"},
        {"compressed", Riff(Fmt(3, 1, 8000, 32) + Chunk("data", Samples(4))), "unsupported format"},
        {"8-bit", Riff(Fmt(1, 1, 8000, 8) + Chunk("data", Samples(4))), "unsupported format"},
        {"no channels", Riff(Fmt(1, 0, 8000, 16) + Chunk("data", Samples(4))), "unsupported format"},
        {"zero rate", Riff(Fmt(1, 1, 0, 16) + Chunk("data", Samples(4))), "unsupported format"},
        {"rate past int", Riff(Fmt(1, 1, 0x80000000u, 16) + Chunk("data", Samples(4))), "unsupported format"},
        {"short format chunk", Riff(Chunk("fmt ", Le16(1) + Le16(1)) + Chunk("data", Samples(4))),
         "bad format chunk"},
        {"no format chunk", Riff(Chunk("data", Samples(4))), "no format chunk before the data chunk"},
        {"no data chunk", Riff(fmt), "no data chunk"},
        {"data past the end", Riff(fmt + Chunk("data", Samples(4), 0xFFFFFFF0)),
         "data chunk past the end of the file"},
        {"data cut short", Riff(fmt + Chunk("data", Samples(4), 10)), "data chunk past the end of the file"},
        {"format past the end", Riff(Chunk("fmt ", Le16(1), 16)), "format chunk past the end of the file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string whyNot;
        EXPECT_EQ(AudioClip::FromWav(Write(c.bytes), &whyNot), nullptr);
        EXPECT_EQ(whyNot, c.reason);
    }
    std::string whyNot;
    EXPECT_EQ(AudioClip::FromWav((dir_ / "missing.wav").string(), &whyNot), nullptr);
    EXPECT_EQ(whyNot, "could not be opened");
}

// The reason reaches whoever loads the asset, named with its path.
TEST_F(WavLoader, AssetLoadNamesThePathAndTheReason) {
    // The chunk holds 8 bytes but declares 1000. Write's fixed location is what the asset path
    // "clips/sound" refers to below.
    Write(Riff(Fmt(1, 1, 8000, 16) + Chunk("data", Samples(4), 1000)));
    AssetDatabase assets(dir_.path().string());
    Log::Capture capture;
    EXPECT_EQ(assets.Load<AudioClip>("clips/sound"), nullptr);
    EXPECT_TRUE(
        capture.Contains("asset 'clips/sound' could not be read: data chunk past the end of the file"));
}

}  // namespace
