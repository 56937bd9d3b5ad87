/*
 * Exercises the sound manager through its event requests, with a rig that supplies a music source,
 * a sound source and a few clips. A request changes the stored switch or volume, the manager and
 * the sources react, and the tests compare preferences, source volumes and the list of clips
 * played. Preferences meant to apply at start-up must be written before the first step, as that is
 * when the stored values are applied and the menu music begins.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/constants/KvConstants.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "framework/audio/KvSoundManager.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "framework/audio/MusicOnEvent.h"
#include "framework/audio/SoundOnEvent.h"
#include "tests/framework/RecordLog.h"
#include "tests/framework/audio/SoundRig.h"

using engine::Prefs;
using Keys = KvConstants::KvData::KvPrefs;
using E = KvSoundManagerEvent;

namespace {

class KvSoundManagerTest : public ::testing::Test {
protected:
    // One step is enough to start everything created so far, so the rig has to exist before this
    // call.
    void Start() { sandbox.Step(); }
    engine::test::Sandbox sandbox;
};

TEST_F(KvSoundManagerTest, FreshInstallPlaysMusicAndSoundsAtTheAuthoredVolumes) {
    kvtest::SoundRig rig(sandbox);
    Start();
    EXPECT_TRUE(KvSoundManager::SoundsOn());
    EXPECT_TRUE(KvSoundManager::MusicOn());
    EXPECT_TRUE(rig.music->IsPlaying());
    // With no stored volume the factor is 1, which leaves the authored 0.8 and 0.5 unchanged.
    EXPECT_FLOAT_EQ(rig.music->audioSource->volume, 0.8f);
    EXPECT_FLOAT_EQ(rig.sound->audioSource->volume, 0.5f);
    E::PlayOneShot(rig.click.get());
    EXPECT_EQ(rig.PlayedCount("click"), 1u);
}

TEST_F(KvSoundManagerTest, StoredSwitchIsOnOnlyForOne) {
    struct Case {
        int stored;
        bool on;
    };
    // No manager is created here: the switches are static and read the preferences on each call.
    // Any number other than 1 means off, including -1 and 2.
    for (Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        Prefs::SetInt(Keys::MusicEnabled, c.stored);
        Prefs::SetInt(Keys::SoundsEnabled, c.stored);
        EXPECT_EQ(KvSoundManager::MusicOn(), c.on) << c.stored;
        EXPECT_EQ(KvSoundManager::SoundsOn(), c.on) << c.stored;
    }
}

TEST_F(KvSoundManagerTest, StoredVolumesScaleSourcesAtStartAndMusicOffSilencesThem) {
    Prefs::SetFloat(Keys::MusicVolume, 0.5f);
    Prefs::SetFloat(Keys::SoundsVolume, 0.25f);
    Prefs::SetInt(Keys::SoundsEnabled, 0);
    kvtest::SoundRig rig(sandbox);
    Start();
    // Music gets 0.8 * 0.5 = 0.4. Sound would get 0.5 * 0.25 = 0.125, but its switch is off, and
    // that wins with 0.
    EXPECT_FLOAT_EQ(rig.music->audioSource->volume, 0.4f);
    EXPECT_FLOAT_EQ(rig.sound->audioSource->volume, 0.0f);
}

TEST_F(KvSoundManagerTest, TurningMusicOffAndOnStopsAndRestartsItAtTheStoredVolume) {
    Prefs::SetFloat(Keys::MusicVolume, 0.5f);
    kvtest::SoundRig rig(sandbox);
    Start();
    // Created after the start, so the two records expected below can come only from the two
    // requests.
    kvtest::RecordLog<MusicOnEvent> switches;
    E::SetMusicStatus(false);
    EXPECT_EQ(Prefs::GetInt(Keys::MusicEnabled), 0);
    EXPECT_FALSE(rig.music->IsPlaying());
    EXPECT_FLOAT_EQ(rig.music->audioSource->volume, 0.0f);
    E::SetMusicStatus(true);
    EXPECT_EQ(Prefs::GetInt(Keys::MusicEnabled), 1);
    EXPECT_TRUE(rig.music->IsPlaying());
    // The switch restores the player's stored volume (0.5 of the authored 0.8), not the authored one.
    EXPECT_FLOAT_EQ(rig.music->audioSource->volume, 0.4f);
    ASSERT_EQ(switches.records.size(), 2u);
    EXPECT_FALSE(switches.records[0].IsOn);
    EXPECT_TRUE(switches.records[1].IsOn);
}

TEST_F(KvSoundManagerTest, SoundsOffSkipsOneShotsAndReportsTheSwitchReadBack) {
    kvtest::SoundRig rig(sandbox);
    Start();
    kvtest::RecordLog<SoundOnEvent> switches;
    // The request is handled before it returns: the one-shot on the next line is already skipped,
    // with no step between.
    E::SetSoundStatus(false);
    E::PlayOneShot(rig.click.get());
    EXPECT_EQ(rig.PlayedCount("click"), 0u);
    EXPECT_FLOAT_EQ(rig.sound->audioSource->volume, 0.0f);
    ASSERT_EQ(switches.records.size(), 1u);
    EXPECT_FALSE(switches.records[0].IsOn);
    E::SetSoundStatus(true);
    E::PlayOneShot(rig.click.get());
    EXPECT_EQ(rig.PlayedCount("click"), 1u);
}

TEST_F(KvSoundManagerTest, VolumeRequestsStoreAndScaleWhateverTheSwitch) {
    kvtest::SoundRig rig(sandbox);
    Start();
    E::SetMusicStatus(false);
    E::SetMusicVolume(0.5f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat(Keys::MusicVolume), 0.5f);
    // The volume is applied even while music is off, 0.8 * 0.5 = 0.4, so from here on the silence
    // comes from the stopped source and not from a volume of zero.
    EXPECT_FLOAT_EQ(rig.music->audioSource->volume, 0.4f);
    // Moving the slider while music is off starts nothing.
    EXPECT_FALSE(rig.music->IsPlaying());
    E::SetSoundVolume(0.0f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat(Keys::SoundsVolume), 0.0f);
    EXPECT_FLOAT_EQ(rig.sound->audioSource->volume, 0.0f);
}

TEST_F(KvSoundManagerTest, ChangeBgMusicKeepsTheSameClipAndSwapsSilentlyWhileMusicIsOff) {
    kvtest::SoundRig rig(sandbox);
    Start();
    ASSERT_EQ(rig.PlayedCount("menu"), 1u);
    // Asking for the clip that is already playing must not restart it, so its play count stays at
    // 1.
    E::ChangeBgMusic(rig.menuMusic.get());
    EXPECT_EQ(rig.PlayedCount("menu"), 1u);
    // A null clip is ignored and the current music goes on.
    E::ChangeBgMusic(nullptr);
    EXPECT_TRUE(rig.music->IsPlaying());
    E::SetMusicStatus(false);
    // While music is off the new clip is put in place but not started; switching music on below
    // then plays it once.
    E::ChangeBgMusic(rig.playMusic.get());
    EXPECT_EQ(rig.music->Clip(), rig.playMusic.get());
    EXPECT_FALSE(rig.music->IsPlaying());
    EXPECT_EQ(rig.PlayedCount("play"), 0u);
    E::SetMusicStatus(true);
    EXPECT_EQ(rig.PlayedCount("play"), 1u);
}

TEST_F(KvSoundManagerTest, RandomOneShotPicksFromTheListAndIgnoresAnEmptyOne) {
    kvtest::SoundRig rig(sandbox);
    Start();
    E::PlayOneShotRandom({});
    EXPECT_TRUE(rig.audio().played().size() == 1u);  // only the music
    // Every request plays exactly one clip, hence 20 in total. With an even choice between two
    // clips, the chance that one of them never comes up is about 1 in 524,288, so the two checks
    // below are practically stable.
    for (int i = 0; i < 20; ++i) E::PlayOneShotRandom({rig.click.get(), rig.pop.get()});
    EXPECT_EQ(rig.PlayedCount("click") + rig.PlayedCount("pop"), 20u);
    EXPECT_GT(rig.PlayedCount("click"), 0u);
    EXPECT_GT(rig.PlayedCount("pop"), 0u);
}

TEST_F(KvSoundManagerTest, SfxPlaysAtAPointOrAtTheCameraOnlyWhileSoundsAreOn) {
    engine::SceneObject* cam = sandbox.Create("Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    cam->transform()->SetPosition({1, 2, 3});
    kvtest::SoundRig rig(sandbox);
    Start();
    // Counted after the start, so the difference below comes only from the two effects, each of
    // which adds one object to the scene.
    const size_t before = sandbox.engine().objectCount();
    E::PlaySfx(rig.pop.get(), {5, 0, 0});
    E::PlaySfxAtCamera(rig.click.get());
    EXPECT_EQ(sandbox.engine().objectCount(), before + 2);
    EXPECT_EQ(rig.PlayedCount("pop"), 1u);
    EXPECT_EQ(rig.PlayedCount("click"), 1u);
    // The switch also covers effects placed at a point: the play count of "pop" stays at 1.
    E::SetSoundStatus(false);
    E::PlaySfx(rig.pop.get(), {5, 0, 0});
    EXPECT_EQ(rig.PlayedCount("pop"), 1u);
}

// The manager has no music or sound source and the scene has no camera. There is nothing to
// compare; reaching the end without a crash is the result.
TEST_F(KvSoundManagerTest, MissingSourcesAreSkippedInsteadOfCrashing) {
    auto* manager = sandbox.CreateWith<KvSoundManager>("Bare");
    (void)manager;
    Start();
    auto clip = kvtest::MakeClip("x");
    E::PlayOneShot(clip.get());
    E::ChangeBgMusic(clip.get());
    E::SetMusicStatus(false);
    E::SetMusicStatus(true);
    E::PlaySfxAtCamera(clip.get());
    SUCCEED();
}

TEST_F(KvSoundManagerTest, InactiveSoundSourcePlaysNoOneShots) {
    kvtest::SoundRig rig(sandbox);
    Start();
    // The sound switch is still on, so the disabled engine source alone has to block the one-shot.
    rig.sound->audioSource->SetEnabled(false);
    E::PlayOneShot(rig.click.get());
    EXPECT_EQ(rig.PlayedCount("click"), 0u);
    // The scaled one-shot checks only the switch; the engine source still needs to be enabled.
    rig.sound->audioSource->SetEnabled(true);
    rig.sound->PlayOneShot(rig.click.get(), 0.5f);
    EXPECT_EQ(rig.PlayedCount("click"), 1u);
}

TEST_F(KvSoundManagerTest, SecondManagerGoesAfterItsFirstFrame) {
    kvtest::SoundRig rig(sandbox);
    Start();
    auto* copy = sandbox.CreateWith<KvSoundManager>("Copy");
    // The reference empties itself when the copy is destroyed, which makes the removal visible
    // without touching a dead pointer.
    engine::Ref<KvSoundManager> copyRef(copy);
    sandbox.Step(2);
    EXPECT_FALSE(copyRef);
    // The first manager must remain the registered instance after the copy is gone, or later
    // requests would have no manager to act on them.
    EXPECT_EQ(KvSoundManager::Instance(), rig.manager);
}

}  // namespace
