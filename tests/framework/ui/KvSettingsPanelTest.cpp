/*
 * Loads a small menu scene from JSON, taps its open and close buttons and checks both the
 * visibility of the settings view and the number of appear sounds played. The taps travel through
 * real button components to the panel, which switches the view object and plays the clip held by
 * the clips container.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "framework/audio/KvClipsContainer.h"
#include "framework/ui/KvSettingsPanel.h"
#include "support/Sandbox.h"
#include "support/UiDriver.h"
#include "tests/framework/audio/SoundRig.h"

namespace {

// The panel component lives on an active object and refers to the inactive view by path, so it can
// react while the view is hidden. The buttons are 100 wide and centred at -200 and 200, which
// keeps them from overlapping, so a tap hits just one.
const char* kSettings = R"({"objects": [
  {"name": "Clips", "components": [{"type": "KvClipsContainer"}]},
  {"name": "Canvas", "transform": {"type": "RectTransform"},
   "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "uiScaleMode": "ConstantPixelSize"}],
   "children": [
     {"name": "Settings", "components": [{"type": "KvSettingsPanel", "panelObject": {"ref": "Canvas/SettingsView"}}]},
     {"name": "SettingsView", "active": false, "transform": {"type": "RectTransform"}},
     {"name": "Open", "transform": {"type": "RectTransform", "sizeDelta": [100, 50], "anchoredPosition": [-200, 0]},
      "components": [{"type": "Image"}, {"type": "Button"}, {"type": "KvSettingsButton", "OpenPanel": true}]},
     {"name": "Close", "transform": {"type": "RectTransform", "sizeDelta": [100, 50], "anchoredPosition": [200, 0]},
      "components": [{"type": "Image"}, {"type": "Button"}, {"type": "KvSettingsButton", "OpenPanel": false}]}]}
]})";

TEST(KvSettingsPanelTest, OpenClicksPlayTheAppearSoundEachTimeAndCloseIsSilent) {
    engine::test::Sandbox sandbox;
    engine::Screen::SetResolution(800, 600);
    kvtest::SoundRig rig(sandbox);
    sandbox.LoadSceneJson(kSettings, "Menu");
    auto* clips = engine::SceneObject::Find("Clips")->GetComponent<KvClipsContainer>();
    // The JSON gives the container no clip, so the rig's "pop" is put in before the first step and
    // the first tap.
    clips->panelAppear = rig.pop.get();
    sandbox.Step();
    auto* open = engine::SceneObject::Find("Canvas/Open")->GetComponent<KvSettingsButton>();
    auto* close = engine::SceneObject::Find("Canvas/Close")->GetComponent<KvSettingsButton>();
    ASSERT_TRUE(engine::test::Tap(sandbox, *open));
    // Find serves as the visibility check: the view object exists throughout, and a null result
    // means that it is inactive.
    EXPECT_TRUE(engine::SceneObject::Find("Canvas/SettingsView"));
    // The view is already open here, yet the second tap must play the sound again, which takes the
    // count to 2.
    ASSERT_TRUE(engine::test::Tap(sandbox, *open));
    EXPECT_EQ(rig.PlayedCount("pop"), 2u);
    EXPECT_TRUE(engine::SceneObject::Find("Canvas/SettingsView"));
    ASSERT_TRUE(engine::test::Tap(sandbox, *close));
    EXPECT_FALSE(engine::SceneObject::Find("Canvas/SettingsView"));
    EXPECT_EQ(rig.PlayedCount("pop"), 2u);
}

}  // namespace
