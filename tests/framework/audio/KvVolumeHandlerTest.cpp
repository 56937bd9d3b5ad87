/*
 * Checks that two volume sliders in a scene start at the stored volumes and turn later changes
 * into sound manager requests. The volumes go into Prefs first, then the scene loads and steps
 * once, and from there the test moves the sliders and reads the requests back from a RecordLog.
 */
#include <gtest/gtest.h>

#include "core/constants/KvConstants.h"
#include "engine/object/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Slider.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "framework/audio/KvVolumeHandlerBase.h"
#include "support/Sandbox.h"
#include "tests/framework/RecordLog.h"

using engine::Prefs;
using Keys = KvConstants::KvData::KvPrefs;

namespace {

// Each handler sits beside its slider on one object but is still wired to it by an explicit
// reference.
const char* kSliders = R"({"objects": [
  {"name": "MusicSlider", "components": [{"type": "Slider"},
     {"type": "KvMusicVolumeHandler", "slider": {"ref": "MusicSlider", "component": "Slider"}}]},
  {"name": "SoundSlider", "components": [{"type": "Slider"},
     {"type": "KvSoundVolumeHandler", "slider": {"ref": "SoundSlider", "component": "Slider"}}]}
]})";

TEST(KvVolumeHandlerTest, SlidersShowTheStoredVolumesSilentlyAndReportChanges) {
    engine::test::Sandbox sandbox;
    Prefs::SetFloat(Keys::MusicVolume, 0.3f);
    Prefs::SetFloat(Keys::SoundsVolume, 0.6f);
    // Must exist before the scene loads, or a request raised while the sliders take their stored
    // values would escape the empty check.
    kvtest::RecordLog<KvSoundManagerEvent> requests;
    sandbox.LoadSceneJson(kSliders);
    sandbox.Step();
    auto* music = engine::SceneObject::Find("MusicSlider")->GetComponent<engine::Slider>();
    auto* sound = engine::SceneObject::Find("SoundSlider")->GetComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(music->value(), 0.3f);
    EXPECT_FLOAT_EQ(sound->value(), 0.6f);
    EXPECT_TRUE(requests.records.empty()) << "showing the stored value notifies nobody";

    music->SetValue(0.8f);
    sound->SetValue(0.1f);
    ASSERT_EQ(requests.records.size(), 2u);
    EXPECT_EQ(requests.records[0].Event, KvSoundManagerEvents::SetMusicVolume);
    EXPECT_FLOAT_EQ(requests.records[0].Volume, 0.8f);
    EXPECT_EQ(requests.records[1].Event, KvSoundManagerEvents::SetSoundVolume);
    EXPECT_FLOAT_EQ(requests.records[1].Volume, 0.1f);

    // Disabled, a handler no longer hears its slider.
    engine::SceneObject::Find("MusicSlider")->GetComponent<KvMusicVolumeHandler>()->SetEnabled(false);
    music->SetValue(0.2f);
    // The count stays at the two records from 0.8 and 0.1.
    EXPECT_EQ(requests.records.size(), 2u);
}

}  // namespace
