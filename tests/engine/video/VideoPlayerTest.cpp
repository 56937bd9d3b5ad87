/*
 * Checks video playback at two levels: the decoder, asked directly for the picture at a given
 * time, and the player component, which advances with the sandbox's game time and hands its
 * picture to a renderer. The fixture loads clips by asset path and builds a playing screen object
 * around them; tests then step the sandbox and compare time, state and frames. The clips run for
 * about four seconds, which the looping figures depend on.
 */
#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoPlayer.h"
#include "support/Sandbox.h"

using namespace engine;

namespace {

struct VideoFixture : ::testing::Test {
    test::Sandbox sandbox;
    VideoClip* Clip(const std::string& path) {
        return sandbox.engine().assets().Load<VideoClip>(path);
    }
    // Each call makes a separate object, so two players can run side by side. The renderer is
    // added before the player, and looping is set before playback starts.
    VideoPlayer* Player(VideoClip* clip, bool loop = true) {
        SceneObject* screen = sandbox.Create("Screen");
        screen->AddComponent<MeshRenderer>()->mesh = "Quad";
        auto* player = screen->AddComponent<VideoPlayer>();
        player->isLooping = loop;
        player->PlayClip(clip);
        return player;
    }
};

}  // namespace

TEST_F(VideoFixture, ShippedChannelsLoadWithTheirLengthAndSize) {
    for (const char* path : {"video/channel_bars", "video/channel_pattern", "video/channel_fractal", "video/channel_life"}) {
        VideoClip* clip = Clip(path);
        ASSERT_NE(clip, nullptr) << path;
        EXPECT_NEAR(clip->length, 4.0, 0.1) << path;
        EXPECT_EQ(clip->width, 160) << path;
        EXPECT_EQ(clip->height, 120) << path;
    }
}

TEST_F(VideoFixture, DecodingFollowsTheClockAndGoesBackToTheStartWhenItLoops) {
    auto decoder = VideoDecoder::Open(sandbox.engine().config().assetsDir + "/video/channel_pattern.mp4");
    ASSERT_TRUE(decoder);
    ImageFrame a, b, c;
    ASSERT_TRUE(decoder->FrameAt(0.0, a));
    ASSERT_TRUE(decoder->FrameAt(2.0, b));
    // Four bytes per pixel: 160 * 120 * 4 = 76800.
    EXPECT_EQ(b.rgba.size(), 160u * 120u * 4u);
    EXPECT_NE(a.rgba, b.rgba) << "the pattern moves";
    // Decodes into a third frame so the picture from the first request stays intact for the
    // comparison.
    ASSERT_TRUE(decoder->FrameAt(0.0, c));
    EXPECT_EQ(a.rgba, c.rgba) << "asking for the start again rewinds";
    uint64_t version = c.version;
    // An unchanged version tells a holder of the frame that its pixels are still current.
    ASSERT_TRUE(decoder->FrameAt(0.0, c));
    EXPECT_EQ(c.version, version) << "the same time decodes nothing new";
}

TEST_F(VideoFixture, ThePlayerKeepsGameTimeLoopsOrStopsAndPaintsItsRenderer) {
    VideoPlayer* looping = Player(Clip("video/channel_bars"));
    VideoPlayer* once = Player(Clip("video/channel_bars"), false);
    // Five seconds against a four second clip: the looping player wraps round to about 1.0, while
    // the other reaches its end and stops.
    sandbox.StepSeconds(5.0f);
    EXPECT_TRUE(looping->isPlaying());
    EXPECT_NEAR(looping->time(), 1.0, 0.1);
    EXPECT_FALSE(once->isPlaying());
    std::string texture = looping->GetComponent<Renderer>()->propertyBlock().GetTexture(Shader::PropertyToID("_MainTex"));
    EXPECT_EQ(texture, DynamicTextureName(*looping->gameObject()));
    const ImageFrame* frame = looping->CurrentFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->width, 160);
}

TEST_F(VideoFixture, SwitchingClipsStartsTheNewOneAndStoppedTimeHoldsThePicture) {
    VideoPlayer* player = Player(Clip("video/channel_bars"));
    sandbox.StepSeconds(1.0f);
    // The first clip is about a second in, so a time of exactly zero shows that switching restarts
    // the clock.
    player->PlayClip(Clip("video/channel_life"));
    EXPECT_EQ(player->time(), 0.0);
    EXPECT_EQ(player->clip->assetPath(), "video/channel_life");
    // With a time scale of zero, stepping a second adds no game time, so the player must stay at
    // exactly zero.
    sandbox.engine().time().timeScale = 0.0f;
    sandbox.StepSeconds(1.0f);
    EXPECT_EQ(player->time(), 0.0);
}

TEST_F(VideoFixture, AFileThatIsNoVideoIsRefusedWithTheReason) {
    std::string error;
    // Refusal is an empty result and not an exception, with the reason written through the
    // optional error pointer. The message must name the file.
    EXPECT_FALSE(VideoDecoder::Open(sandbox.engine().config().assetsDir + "/project.json", &error));
    EXPECT_NE(error.find("project.json"), std::string::npos) << error;
    EXPECT_FALSE(VideoDecoder::Open("/no/such/file.mp4", &error));
}
