/*
 * Checks how stored level progress turns into levels, a bar fill and a label. A small scene binds
 * a filled image and a text to their components; a test writes the stored progress first, then
 * loads the scene so the bar starts from that value, then adds progress and steps the sandbox
 * while the bar catches up. The level and progress are read back from the player prefs, and the
 * bar and label from the scene. Preset progress must therefore be written before Load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/LevelBarUI.h"
#include "progression/LevelProgress.h"
#include "progression/LevelTextUI.h"
#include "services/economy/PlayerPrefManager.h"
#include "support/Sandbox.h"

namespace {

using engine::SceneObject;

constexpr const char* kScene = R"({"objects": [
  {"name": "Bar", "components": [
     {"type": "Image", "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0},
     {"type": "LevelBarUI", "fillerImage": {"ref": "Bar", "component": "Image"}}]},
  {"name": "Label", "components": [
     {"type": "Text"},
     {"type": "LevelTextUI", "levelText": {"ref": "Label", "component": "Text"}, "prefix": "Level ", "suffix": "!"}]}
]})";

class LevelTest : public ::testing::Test {
protected:
    void Load() {
        sandbox.LoadSceneJson(kScene);
        sandbox.Step();
        bar = SceneObject::Find("Bar")->GetComponent<LevelBarUI>();
        fill = SceneObject::Find("Bar")->GetComponent<engine::Image>();
        label = SceneObject::Find("Label")->GetComponent<engine::Text>();
    }
    float Fill() const { return fill->fillAmount(); }

    engine::test::Sandbox sandbox;
    LevelBarUI* bar = nullptr;
    engine::Image* fill = nullptr;
    engine::Text* label = nullptr;
};

// The level follows the whole numbers the stored progress passes, whatever the bar is doing.
struct LevelCase {
    const char* name;
    float start;
    std::vector<float> tasks;  // progress of each finished task
    float gap;                 // seconds between them
    bool barEnabled;
    int level;
    float progress;
};

class LevelUpTest : public LevelTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelUpTest, FollowsTheStoredProgress) {
    const LevelCase& c = GetParam();
    PlayerPrefManager::SetLevelProgress(c.start);
    Load();
    // The bar has already started with the scene here, so the disabled case shows that levels are
    // granted without a running bar.
    bar->SetEnabled(c.barEnabled);
    for (float amount : c.tasks) {
        LevelProgress::Add(amount);
        sandbox.StepSeconds(c.gap);
    }
    // Long enough for any fill still running to end, so the checks see settled values rather than
    // a moment of the animation.
    sandbox.StepSeconds(5);
    EXPECT_EQ(PlayerPrefManager::Level(), c.level);
    EXPECT_FLOAT_EQ(PlayerPrefManager::LevelProgress(), c.progress);
    EXPECT_EQ(label->text(), "Level " + std::to_string(c.level) + "!");
}

// Levels start at 1 and rise once per whole number reached. 0.5 plus 2.0 gives 2.5, which passes 1
// and 2, so the level is 3; 0.5 plus 0.5 lands exactly on 1.0 and already counts.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelUpTest,
    ::testing::Values(LevelCase{"NoWholeNumberPassed", 0, {0.5f}, 0, true, 1, 0.5f},
                      LevelCase{"HalfAndHalfMakeALevel", 0.5f, {0.5f}, 0, true, 2, 1.0f},
                      LevelCase{"PassingOneWithARemainder", 0.75f, {0.5f}, 0, true, 2, 1.25f},
                      LevelCase{"OneTaskPassingTwoNumbersGivesTwoLevels", 0.5f, {2.0f}, 0, true, 3, 2.5f},
                      LevelCase{
                          "ASecondTaskWhileTheBarStillFills", 0.75f, {0.5f, 0.5f}, 0.2f, true, 2, 1.75f},
                      LevelCase{"TwoQuickLevelUps", 0.5f, {0.5f, 1.0f}, 0.3f, true, 3, 2.0f},
                      LevelCase{"NoBarEnabled", 0.5f, {0.5f}, 0, false, 2, 1.0f}),
    [](const ::testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.name); });

TEST_F(LevelTest, EnablingShowsTheStoredFractionAndAddsNoLevel) {
    PlayerPrefManager::SetLevelProgress(3.25f);
    Load();
    EXPECT_FLOAT_EQ(Fill(), 0.25f);
    EXPECT_FLOAT_EQ(bar->CurrentValue(), 3.25f);
    sandbox.StepSeconds(3);
    // Progress of 3.25 does not imply level 4: the level is stored separately and moves when
    // progress is added, not when a bar is enabled.
    EXPECT_EQ(PlayerPrefManager::Level(), 1);
    EXPECT_EQ(label->text(), "Level 1!");
}

TEST_F(LevelTest, PassingTheTopFillsEmptiesAndFillsTheRemainder) {
    PlayerPrefManager::SetLevelProgress(0.75f);
    Load();
    LevelProgress::Add(0.5f);
    sandbox.StepSeconds(0.5f);
    EXPECT_GT(Fill(), 0.75f);
    // The total is now about 1.05 seconds after the task: the bar has reached the top and
    // restarted, but has barely begun on the remainder of 0.25.
    sandbox.StepSeconds(0.55f);
    EXPECT_LT(Fill(), 0.1f) << "emptied at the top";
    sandbox.StepSeconds(1.0f);
    EXPECT_NEAR(Fill(), 0.25f, 1e-4);

    // Landing exactly on a whole number ends empty.
    LevelProgress::Add(0.75f);
    // 1.25 plus 0.75 gives 2.0, whose fraction is zero.
    sandbox.StepSeconds(3);
    EXPECT_NEAR(Fill(), 0.0f, 1e-4);
}

TEST_F(LevelTest, TheLabelPunchesAndKeepsItsSizeAcrossQuickLevelUps) {
    Load();
    engine::Transform* t = label->transform();
    LevelProgress::Add(1.0f);
    sandbox.Step(3);
    EXPECT_NE(t->localScale().x, 1.0f) << "punching";
    // This second level-up arrives in the middle of the first punch. Taking the current, enlarged
    // scale as the resting size would leave the label off 1.0 at the end.
    LevelProgress::Add(1.0f);
    sandbox.StepSeconds(1);
    EXPECT_EQ(label->text(), "Level 3!");
    EXPECT_FLOAT_EQ(t->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(t->localScale().y, 1.0f);
}

}  // namespace
