#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
#include "framework/ui/KvUIButtonEvent.h"
#include "progression/PausePanel.h"
#include "tests/progression/DressupRig.h"

namespace {

using dressup_test::DressupRig;

// The play scene of the dress-up fixture holds the pause button, the panel and the time manager.
class PausePanelTest : public DressupRig {
protected:
    void SetUp() override {
        DressupRig::SetUp();
        engine::Prefs::SetInt("DressFirstTime", 1);
        Open("Play");
    }
    static bool PanelShown() { return Find("Canvas/PausePanel/Content")->activeSelf(); }
    static void Press(const std::string& path) {
        KvUIButtonEvent::Triggered(Find(path)->GetComponent<KvUIButton>());
    }
    int AppearSounds() const { return sounds.OneShots(KvClipsContainer::PanelAppear()); }
};

TEST_F(PausePanelTest, OpeningStopsTimeAndClosingRestoresIt) {
    ASSERT_EQ(engine::Time::timeScale(), 1.0f);
    ASSERT_NE(KvClipsContainer::PanelAppear(), nullptr);

    ASSERT_TRUE(Tap("Canvas/Pause"));
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(AppearSounds(), 1);

    // Game time stands still while it is open.
    const float before = engine::Time::time();
    sandbox.StepSeconds(1);
    EXPECT_EQ(engine::Time::time(), before);

    ASSERT_TRUE(Tap("Canvas/PausePanel/Content/Close"));
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    sandbox.StepSeconds(1);
    EXPECT_GT(engine::Time::time(), before);
}

TEST_F(PausePanelTest, OpeningOrClosingTwiceIsHarmless) {
    ASSERT_TRUE(Tap("Canvas/Pause"));
    ASSERT_TRUE(Tap("Canvas/Pause"));
    EXPECT_EQ(AppearSounds(), 2) << "only the sound repeats";
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);

    Press("Canvas/PausePanel/Content/Close");
    Press("Canvas/PausePanel/Content/Close");
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(AppearSounds(), 2);
}

TEST_F(PausePanelTest, HomeRestoresTimeThenGoesToTheMenuThroughTheLoadingScreen) {
    ASSERT_TRUE(Tap("Canvas/Pause"));
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);
    ASSERT_TRUE(Tap("Canvas/PausePanel/Content/Home"));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "before the menu loads";
    std::vector<std::string> passed;
    ASSERT_TRUE(ReachScene("MainMenu", &passed));
    EXPECT_EQ(passed.front(), "Loading");
}

}  // namespace
