/*
 * Tests the wrapper around an engine audio source without a sound manager, so every volume change
 * seen here is the wrapper's own reaction to an event. The volume set on the engine source is the
 * authored one, and the stored player volume multiplies it. Each wrapper follows the switch and
 * volume events of its own audio type. Sources are built first, and one sandbox step then starts
 * them before events are sent.
 */
#include <gtest/gtest.h>

#include "core/constants/KvConstants.h"
#include "engine/prefs/Prefs.h"
#include "framework/audio/KvAudioSource.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "framework/audio/MusicOnEvent.h"
#include "framework/audio/SoundOnEvent.h"
#include "tests/framework/audio/SoundRig.h"

using engine::Prefs;
using Keys = KvConstants::KvData::KvPrefs;

namespace {

// A wrapped source of each type on its own, without a sound manager.
class KvAudioSourceTest : public ::testing::Test {
protected:
    // The engine source and its authored volume are in place before the wrapper is added. The type
    // is assigned only afterwards, so a test must not step the sandbox before this returns.
    KvAudioSource* Make(KvAudioType type, float volume) {
        engine::SceneObject* obj = sandbox.Create(type == KvAudioType::Music ? "Music" : "Sound");
        auto* source = obj->AddComponent<engine::AudioSource>();
        // Keeps the engine from starting the clip by itself, so IsPlaying reflects only what the
        // wrapper was told.
        source->playOnAwake = false;
        source->volume = volume;
        source->clip = clip.get();
        auto* wrapper = obj->AddComponent<KvAudioSource>();
        wrapper->audioType = type;
        return wrapper;
    }
    engine::test::Sandbox sandbox;
    std::unique_ptr<engine::AudioClip> clip = kvtest::MakeClip("loop", 10.0f);
};

TEST_F(KvAudioSourceTest, SwitchRecordsReachOnlyTheirOwnType) {
    KvAudioSource* music = Make(KvAudioType::Music, 0.6f);
    KvAudioSource* sound = Make(KvAudioType::Sound, 0.4f);
    sandbox.Step();
    MusicOnEvent::OnStateChange(false);
    EXPECT_FLOAT_EQ(music->audioSource->volume, 0.0f);
    EXPECT_FLOAT_EQ(sound->audioSource->volume, 0.4f);
    SoundOnEvent::OnStateChange(false);
    EXPECT_FLOAT_EQ(sound->audioSource->volume, 0.0f);
    MusicOnEvent::OnStateChange(true);
    EXPECT_FLOAT_EQ(music->audioSource->volume, 0.6f);
}

// Mended: switching back on used to restore the authored volume, ignoring the player's slider.
TEST_F(KvAudioSourceTest, SwitchingBackOnRestoresTheStoredVolume) {
    Prefs::SetFloat(Keys::MusicVolume, 0.5f);
    Prefs::SetFloat(Keys::SoundsVolume, 0.25f);
    KvAudioSource* music = Make(KvAudioType::Music, 0.6f);
    KvAudioSource* sound = Make(KvAudioType::Sound, 0.8f);
    sandbox.Step();
    // Authored times stored volume: 0.6 * 0.5 = 0.3 for music and 0.8 * 0.25 = 0.2 for sound.
    EXPECT_FLOAT_EQ(music->audioSource->volume, 0.3f);
    EXPECT_FLOAT_EQ(sound->audioSource->volume, 0.2f);
    MusicOnEvent::OnStateChange(false);
    SoundOnEvent::OnStateChange(false);
    EXPECT_FLOAT_EQ(music->audioSource->volume, 0.0f);
    EXPECT_FLOAT_EQ(sound->audioSource->volume, 0.0f);
    MusicOnEvent::OnStateChange(true);
    SoundOnEvent::OnStateChange(true);
    EXPECT_FLOAT_EQ(music->audioSource->volume, 0.3f);
    EXPECT_FLOAT_EQ(sound->audioSource->volume, 0.2f);
}

TEST_F(KvAudioSourceTest, VolumeRecordsScaleTheAuthoredVolume) {
    struct Case {
        float stored;
        float expected;
    };
    KvAudioSource* music = Make(KvAudioType::Music, 0.8f);
    KvAudioSource* sound = Make(KvAudioType::Sound, 0.5f);
    sandbox.Step();
    // The music volume follows 0.8 times the stored value, while the sound source stays at 0.5
    // because the event concerns music alone.
    for (Case c : {Case{1.0f, 0.8f}, Case{0.5f, 0.4f}, Case{0.0f, 0.0f}}) {
        KvSoundManagerEvent::SetMusicVolume(c.stored);
        EXPECT_FLOAT_EQ(music->audioSource->volume, c.expected) << c.stored;
        EXPECT_FLOAT_EQ(sound->audioSource->volume, 0.5f);
    }
}

TEST_F(KvAudioSourceTest, PlayNeedsTheSwitchAndAnActiveEnabledSource) {
    KvAudioSource* music = Make(KvAudioType::Music, 1.0f);
    sandbox.Step();
    // Written straight to the preferences with no event raised, so Play has to read the stored
    // switch at the moment it is called.
    Prefs::SetInt(Keys::MusicEnabled, 0);
    music->Play();
    EXPECT_FALSE(music->IsPlaying());
    Prefs::SetInt(Keys::MusicEnabled, 1);
    // The switch is on again here, so the disabled engine source is the only thing left to stop
    // playback.
    music->audioSource->SetEnabled(false);
    music->Play();
    EXPECT_FALSE(music->IsPlaying());
    music->audioSource->SetEnabled(true);
    music->Play();
    EXPECT_TRUE(music->IsPlaying());
    music->Stop();
    EXPECT_FALSE(music->IsPlaying());
}

TEST_F(KvAudioSourceTest, PassThroughsWorkWithoutConditionsAndWithoutAnEngineSource) {
    KvAudioSource* sound = Make(KvAudioType::Sound, 1.0f);
    EXPECT_TRUE(sound->HasClip());
    sound->SetClip(nullptr);
    EXPECT_FALSE(sound->HasClip());
    sound->SetLoop(true);
    EXPECT_TRUE(sound->audioSource->loop);

    // This object has no engine source. The calls must do nothing, and the clip handed over is
    // dropped, so HasClip remains false.
    auto* bare = sandbox.CreateWith<KvAudioSource>("Bare");
    sandbox.Step();
    bare->Play();
    bare->Stop();
    bare->SetClip(clip.get());
    EXPECT_FALSE(bare->HasClip());
    EXPECT_FALSE(bare->IsPlaying());
}

}  // namespace
