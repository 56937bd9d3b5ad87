/*
 * Checks toggle buttons for sound, music and haptics: their knob position, backgrounds, stored
 * switch and effect on the audio or haptics side. A toggle reads its stored state when enabled and
 * places the knob at once; a tap flips the state, writes the preference, swaps the backgrounds and
 * slides the knob over the next frames. The knob rests at x = 10 when on and -10 when off, and the
 * tests use that to tell placing from sliding. Preferences and rigs must be set up before a toggle
 * is created, because it wakes inside the helper.
 */
#include <gtest/gtest.h>

#include "core/constants/KvConstants.h"
#include "engine/prefs/Prefs.h"
#include "framework/audio/KvHapticEvent.h"
#include "framework/audio/KvHapticsManager.h"
#include "framework/audio/KvHapticsToggleButton.h"
#include "framework/audio/KvMusicToogleButton.h"
#include "framework/audio/KvSoundToggleButton.h"
#include "tests/framework/RecordLog.h"
#include "tests/framework/UiRig.h"
#include "tests/framework/audio/SoundRig.h"

using engine::Prefs;
using Keys = KvConstants::KvData::KvPrefs;

namespace {

class KvToggleButtonTest : public ::testing::Test {
protected:
    // A toggle with a knob and both backgrounds, built inactive so its fields are in place when it wakes.
    template <class T>
    T* Toggle(const std::string& name, engine::Vector2 position) {
        engine::SceneObject* obj = ui.Widget(name, position);
        obj->SetActive(false);
        obj->AddComponent<engine::Image>();
        obj->AddComponent<engine::Button>();
        auto* toggle = obj->AddComponent<T>();
        engine::SceneObject* knob = ui.Widget(name + "Knob", {0, 0}, obj);
        toggle->knobRt = engine::RectTransform::Ensure(knob);
        toggle->onBg = ui.Widget(name + "On", {0, 0}, obj)->template AddComponent<engine::Image>();
        toggle->offBg = ui.Widget(name + "Off", {0, 0}, obj)->template AddComponent<engine::Image>();
        // The knob and backgrounds must not take the taps meant for the toggle.
        toggle->onBg->raycastTarget = false;
        // Both backgrounds are cleared of raycasts so that a tap reaches the toggle's own image
        // and button, whichever of the two is showing.
        toggle->offBg->raycastTarget = false;
        obj->SetActive(true);
        return toggle;
    }
    template <class T>
    static float KnobX(T* t) {
        return t->knobRt->localPosition().x;
    }

    engine::test::Sandbox sandbox;
    kvtest::UiRig ui{sandbox};
};

TEST_F(KvToggleButtonTest, EnablingPlacesTheKnobOnTheStoredStateAtOnce) {
    // Written before the toggle exists because the state is read on enable. The music key is left
    // unwritten, which counts as on.
    Prefs::SetInt(Keys::SoundsEnabled, 0);
    auto* sound = Toggle<KvSoundToggleButton>("Sound", {-200, 0});
    auto* music = Toggle<KvMusicToogleButton>("Music", {200, 0});
    EXPECT_EQ(sound->ToggleState(), KvToggleButtonState::Off);
    // No frame has been stepped since the toggle woke, so the knob was placed directly and did not
    // slide.
    EXPECT_FLOAT_EQ(KnobX(sound), -10.0f);
    EXPECT_FALSE(sound->onBg->gameObject()->activeSelf());
    EXPECT_TRUE(sound->offBg->gameObject()->activeSelf());
    EXPECT_EQ(music->ToggleState(), KvToggleButtonState::On);
    EXPECT_FLOAT_EQ(KnobX(music), 10.0f);
}

TEST_F(KvToggleButtonTest, ClickSlidesTheKnobAtConstantSpeedAndSwapsTheBackgrounds) {
    kvtest::SoundRig rig(sandbox);
    auto* music = Toggle<KvMusicToogleButton>("Music", {0, 0});
    // Gives the music a frame to start; without it the later check that the tap stops playback
    // would prove nothing.
    sandbox.Step();
    ASSERT_TRUE(rig.music->IsPlaying());
    ASSERT_TRUE(ui.Tap(*music));
    EXPECT_EQ(music->ToggleState(), KvToggleButtonState::Off);
    EXPECT_TRUE(music->offBg->gameObject()->activeSelf());
    EXPECT_FALSE(music->onBg->gameObject()->activeSelf());
    // 20 units at 1000 per second take 0.02 s: the click's own frame (1/60 s) moves it most of the way.
    EXPECT_NEAR(KnobX(music), 10.0f - 1000.0f / 60.0f, 0.5f);
    // About 3.3 units remain after the first frame and 0.01 s would cover 10, so landing on
    // exactly -10 shows that the slide stops at its target.
    sandbox.Step(1, 0.01f);
    EXPECT_FLOAT_EQ(KnobX(music), -10.0f);
    EXPECT_EQ(Prefs::GetInt(Keys::MusicEnabled), 0);
    EXPECT_FALSE(rig.music->IsPlaying());
    ASSERT_TRUE(ui.Tap(*music));
    EXPECT_EQ(Prefs::GetInt(Keys::MusicEnabled), 1);
    EXPECT_TRUE(rig.music->IsPlaying());
}

TEST_F(KvToggleButtonTest, ClickingOneToggleFlipsOnlyThatOne) {
    kvtest::SoundRig rig(sandbox);
    auto* sound = Toggle<KvSoundToggleButton>("Sound", {-200, 0});
    auto* music = Toggle<KvMusicToogleButton>("Music", {200, 0});
    ASSERT_TRUE(ui.Tap(*sound));
    EXPECT_EQ(sound->ToggleState(), KvToggleButtonState::Off);
    EXPECT_EQ(music->ToggleState(), KvToggleButtonState::On);
    EXPECT_EQ(Prefs::GetInt(Keys::SoundsEnabled), 0);
    // The default of 1 makes an unwritten key read as on, so this fails only if the tap on the
    // sound toggle stored a different value for music.
    EXPECT_EQ(Prefs::GetInt(Keys::MusicEnabled, 1), 1);
}

TEST_F(KvToggleButtonTest, HapticsToggleStoresTheSwitchAndTheManagerReportsIt) {
    sandbox.CreateWith<KvHapticsManager>("Haptics");
    auto* haptics = Toggle<KvHapticsToggleButton>("Haptics", {0, 0});
    // Created after the toggle and the manager, so the log holds only what the tap raises.
    kvtest::RecordLog<KvHapticEvent> records;
    ASSERT_TRUE(ui.Tap(*haptics));
    EXPECT_EQ(Prefs::GetInt(Keys::HapticsOn), 0);
    EXPECT_FALSE(KvHapticsManager::HapticsOn());
    EXPECT_EQ(haptics->ToggleState(), KvToggleButtonState::Off);
    // A tap produces two records, and the last one is the state change carrying the new value,
    // which is off.
    ASSERT_EQ(records.records.size(), 2u);
    EXPECT_EQ(records.records[1].Event, KvHapticEvents::OnStateChange);
    EXPECT_FALSE(records.records[1].IsOn);
    ASSERT_TRUE(ui.Tap(*haptics));
    EXPECT_EQ(Prefs::GetInt(Keys::HapticsOn), 1);
}

TEST_F(KvToggleButtonTest, DisablingMidSlideStopsTheKnob) {
    auto* sound = Toggle<KvSoundToggleButton>("Sound", {0, 0});
    ASSERT_TRUE(ui.Tap(*sound));
    // The tap's own frame moved the knob about 16.7 of its 20 units, so it is still sliding when
    // the object is switched off.
    sound->gameObject()->SetActive(false);
    const float x = KnobX(sound);
    // Guards the test itself: a knob already at -10 would stay put whether or not the slide was
    // stopped.
    ASSERT_GT(x, -10.0f);
    // 0.03 s is longer than the 0.02 s a whole slide takes, so a slide still running would have
    // ended by now.
    sandbox.Step(3, 0.01f);
    EXPECT_FLOAT_EQ(KnobX(sound), x);
}

}  // namespace
