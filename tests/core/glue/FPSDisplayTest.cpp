/*
 * Checks the frame rate label by stepping a sandbox at a fixed frame length and reading the number
 * back from the text. Load builds the scene with or without the label reference.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/glue/FPSDisplay.h"
#include "engine/object/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "support/Sandbox.h"

namespace {

class FPSDisplayTest : public ::testing::Test {
protected:
    void Load(bool withLabel) {
        // The Label object exists either way, so the text can be looked at even when the display
        // has no reference to it.
        sandbox.LoadSceneJson(std::string(R"({"objects": [{"name": "Label", "components": [{"type": "Text"}]},
          {"name": "Fps", "components": [{"type": "FPSDisplay")") +
                              (withLabel ? R"(, "fpsText": {"ref": "Label", "component": "Text"})" : "") +
                              "}]}]}");
        label = engine::SceneObject::Find("Label")->GetComponent<engine::Text>();
        display = engine::SceneObject::Find("Fps")->GetComponent<FPSDisplay>();
    }
    int Shown() const { return std::stoi(label->text()); }

    engine::test::Sandbox sandbox;
    engine::Text* label = nullptr;
    FPSDisplay* display = nullptr;
};

}  // namespace

TEST_F(FPSDisplayTest, StartsHighAndSettlesOnTheRealRate) {
    Load(true);
    sandbox.Step(1, 1.0f / 60.0f);
    // 600 is ten times the real 60: after one step the smoothed time has reached a tenth of 1/60
    // s.
    EXPECT_EQ(600, Shown());  // the smoothed time starts at 0
    int previous = Shown();
    for (int i = 0; i < 100; ++i) {
        sandbox.Step(1, 1.0f / 60.0f);
        EXPECT_LE(Shown(), previous);
        previous = Shown();
    }
    EXPECT_EQ(60, Shown());
}

TEST_F(FPSDisplayTest, IgnoresTheGlobalTimeScale) {
    Load(true);
    sandbox.Step(100, 1.0f / 30.0f);
    // The display has settled on 30 by now; if it followed scaled time, frames of length zero
    // would push the number up.
    engine::Time::SetTimeScale(0.0f);
    sandbox.Step(10, 1.0f / 30.0f);
    EXPECT_EQ(30, Shown());
}

TEST_F(FPSDisplayTest, WithoutALabelItSwitchesItselfOff) {
    Load(false);
    sandbox.Step();
    EXPECT_FALSE(display->enabled());
    EXPECT_EQ("", label->text());
}
