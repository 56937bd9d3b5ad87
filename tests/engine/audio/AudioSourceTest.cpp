/*
 * Checks sound playback by its bookkeeping, without listening to anything. A source or the static
 * call starts a clip, the sandbox advances time, and the tests read the source's playing state or
 * the audio module's list of played sounds. That list keeps its entries after a sound has ended or
 * its object is gone.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/AssetDatabase.h"
#include "support/Sandbox.h"

using namespace engine;

namespace {
class AudioTest : public ::testing::Test {
protected:
    test::Sandbox sandbox{{.seed = 1, .assetsDir = std::string(HC_SOURCE_DIR) + "/tests/fixtures/basic"}};
    AudioModule& audio() { return sandbox.engine().Module<AudioModule>(); }
    AudioClip* beep() { return sandbox.engine().assets().Load<AudioClip>("clips/beep"); }
};
}  // namespace

TEST_F(AudioTest, WavClipKnowsItsLengthAndPlaysForThatLongInRealTime) {
    AudioClip* clip = beep();
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length, 0.25f, 1e-4f);
    auto* source = sandbox.CreateWith<AudioSource>("src");
    source->clip = clip;
    source->Play();
    Time::SetTimeScale(0.0f);
    // Game time is stopped, so only real time can end the clip. It lasts 0.25 s: still playing at
    // 0.1 s, over at 0.3 s.
    sandbox.StepSeconds(0.1f);
    EXPECT_TRUE(source->isPlaying());
    sandbox.StepSeconds(0.2f);
    EXPECT_FALSE(source->isPlaying());
    ASSERT_EQ(audio().played().size(), 1u);
    EXPECT_EQ(audio().played()[0].clip, "beep");
}

TEST_F(AudioTest, OneShotsNeedAnActiveSourceAndScaleVolume) {
    auto* source = sandbox.CreateWith<AudioSource>("src");
    source->volume = 0.5f;
    // The source volume and the call's scale multiply: 0.5 * 0.5 = 0.25. The second call comes
    // from an inactive object and leaves no entry.
    source->PlayOneShot(beep(), 0.5f);
    source->gameObject()->SetActive(false);
    source->PlayOneShot(beep());
    ASSERT_EQ(audio().played().size(), 1u);
    EXPECT_FLOAT_EQ(audio().played()[0].volume, 0.25f);
    EXPECT_TRUE(audio().played()[0].oneShot);
}

TEST_F(AudioTest, ClipAtPointCleansUpAfterItself) {
    size_t before = sandbox.engine().objectCount();
    AudioSource::PlayClipAtPoint(beep(), {1, 2, 3});
    EXPECT_EQ(sandbox.engine().objectCount(), before + 1);
    // Twice the clip's 0.25 s, enough for the temporary object to be removed; the object count
    // returns to its old value while the play record stays.
    sandbox.StepSeconds(0.5f);
    EXPECT_EQ(sandbox.engine().objectCount(), before);
    EXPECT_EQ(audio().played().size(), 1u);
}

TEST_F(AudioTest, PauseHoldsPlaybackTime) {
    auto* source = sandbox.CreateWith<AudioSource>("src");
    source->clip = beep();
    source->Play();
    sandbox.StepSeconds(0.1f);
    source->Pause();
    // The pause is four times as long as the clip, so a clock that kept running would have ended
    // it. The tolerance of 0.02 allows for StepSeconds moving in whole frames.
    sandbox.StepSeconds(1.0f);
    EXPECT_FALSE(source->isPlaying());
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.1f, 0.02f);
}
