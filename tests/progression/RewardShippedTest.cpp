/*
 * Runs the shipped "Level 1" in a sandboxed engine and checks how finished tasks pay fish, fill
 * the level bar and lead from the reward pop-up to the ad break and the rating request. The
 * fixture starts the run before each test. The tests then act on objects found by scene path, and
 * read the outcome from the UI, the stored player values and the SDK module. Game time moves on
 * through sandbox steps, so the step lengths are part of what is being checked, and each press
 * relies on the state the earlier ones left behind.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/SdkModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/tasks/Task.h"
#include "progression/tasks/TaskFirstShow.h"
#include "services/economy/GlobalData.h"
#include "services/economy/PlayerPrefManager.h"
#include "support/Sandbox.h"
#include "support/UiDriver.h"
#include "world/props/Poppable.h"

namespace {

using engine::SceneObject;

// The shipped house entered as the game starts it, past the first-play tutorial.
class ShippedRewards : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetResolution(1920, 1080);
        // Must be stored before StartRun, because the scene acts on the flag as it loads. Without
        // it the house would open in the tutorial with its task manager held back.
        engine::Prefs::SetInt(kTaskTutorialKey, 1);
        sandbox.StartRun("Level 1");
        sandbox.Step(3);
    }

    // Looks the first path segment up as an object and walks the rest through its transform.
    // "Rewards/TaskComplete/Content" finds "Rewards", then its descendant "TaskComplete/Content".
    // Without a slash the whole path is the object's name. A missing object is reported with its
    // full path before null is returned.
    static SceneObject* Find(const std::string& path) {
        const size_t slash = path.find('/');
        SceneObject* found = SceneObject::Find(path.substr(0, slash));
        if (found && slash != std::string::npos) {
            engine::Transform* child = found->transform()->Find(path.substr(slash + 1));
            found = child ? child->gameObject() : nullptr;
        }
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    static const std::string& TextAt(const std::string& path) {
        return Find(path)->GetComponent<engine::Text>()->text();
    }
    // False both when the object has no Button and when the driver reports that the tap failed, so
    // ASSERT_TRUE stops a test at the press that did not happen.
    bool Tap(const std::string& path) {
        auto* button = Find(path)->GetComponent<engine::Button>();
        return button && engine::test::Tap(sandbox, *button);
    }
    void PopTheBalloons() {
        for (int i = 0; i < 3; ++i) {
            // Hits each balloon directly instead of steering the cat to it. The step after each
            // hit gives the game a frame before the next one.
            Find("TaskProps/Balloon" + std::to_string(i))
                ->GetComponent<Poppable>()
                ->OnAttack({0, 0, 1}, 1.0f);
            sandbox.Step();
        }
    }
    static bool PopUpOpen() {
        SceneObject* content = Find("Rewards/TaskComplete/Content");
        // Being active is not enough, since the pop-up changes scale as it opens. False therefore
        // covers a hidden pop-up as well as one that is still growing or shrinking.
        return content->activeSelf() && content->transform()->localScale().x > 0.99f;
    }

    engine::test::Sandbox sandbox;
};

TEST_F(ShippedRewards, PoppingTheBalloonsPaysAtOnceAndClaimLeadsToTheAdBreak) {
    // Starting from zero makes the 30 below the balloon task's pay and nothing else.
    ASSERT_EQ(PlayerPrefManager::CurrencyFish(), 0);
    EXPECT_EQ(TextAt("Rewards/LevelBar/Label"), "<b>Level 1</b>");
    PopTheBalloons();
    EXPECT_EQ(PlayerPrefManager::CurrencyFish(), 30) << "paid before any press";
    EXPECT_FLOAT_EQ(PlayerPrefManager::LevelProgress(), 0.3f) << "the balloon task's share of a level";
    EXPECT_TRUE(sandbox.StepUntil([] { return TextAt("Menus/FishCounter/Amount") == "30"; }, 300))
        << "the HUD counter rises on its own";

    EXPECT_TRUE(PopUpOpen());
    EXPECT_EQ(TextAt("Rewards/TaskComplete/Content/Box/Reward/Amount"), "+30");
    EXPECT_EQ(TextAt("Rewards/TaskComplete/Content/Box/Message"), "Pop! Pop! Pop!");
    EXPECT_TRUE(Find("Rewards/TaskComplete/Content/Box/Icon")->activeInHierarchy());
    // The fill is heading for 0.3, and the lower bound of 0.25 leaves room for an animation that
    // has not quite ended.
    EXPECT_GT(Find("Rewards/LevelBar/Back/Fill")->GetComponent<engine::Image>()->fillAmount(), 0.25f);

    // A fresh install paces no interstitial directly: Claim opens the break panel. (The house's own
    // remote-configuration fetch has brought the server's pacing by now; a player whose fetches
    // failed keeps the stored 0.)
    GlobalData::SetShowInterOnClosePanel(0);
    ASSERT_TRUE(Tap("Rewards/TaskComplete/Content/Box/Claim"));
    sandbox.StepSeconds(0.5f);
    EXPECT_FALSE(PopUpOpen());
    // Still 30, because the task was paid when it was finished and Claim adds nothing.
    EXPECT_EQ(PlayerPrefManager::CurrencyFish(), 30);
    ASSERT_TRUE(Find("AdBreak/Canvas/BreakPanel")->activeSelf());
    ASSERT_TRUE(Tap("AdBreak/Canvas/BreakPanel/Continue"));
    EXPECT_FALSE(Find("AdBreak/Canvas/BreakPanel")->activeSelf());

    // The first reward press of the visit asks for a rating 1.5 s later.
    sandbox.StepSeconds(1.2f);
    // The 0.5 s stepped after Claim and the 1.2 s here make 1.7 s, which is past the 1.5 s delay.
    ASSERT_TRUE(Find("Rewards/RateUs/Content")->activeSelf());
    ASSERT_TRUE(Tap("Rewards/RateUs/Content/Box/Star5"));
    EXPECT_FALSE(Find("Rewards/RateUs/Content")->activeSelf());
    EXPECT_EQ(PlayerPrefManager::RateUsValue(), 1);
    sandbox.StepSeconds(2);
    EXPECT_EQ(engine::SdkModule::Get().Review().FlowsShown(), 1) << "the review stand-in was reached";
}

// The look holds the desktop cursor; each panel frees it so the mouse can reach its buttons, and
// it is held again once the last one closes.
TEST_F(ShippedRewards, ThePopUpAndTheAdBreakFreeTheCursorUntilTheLastOneCloses) {
    using engine::Cursor;
    using engine::CursorLockMode;
    ASSERT_EQ(Cursor::lockState(), CursorLockMode::Locked);
    PopTheBalloons();
    sandbox.StepSeconds(0.5f);
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::None);
    ASSERT_TRUE(Tap("Rewards/TaskComplete/Content/Box/Claim"));
    sandbox.StepSeconds(0.5f);
    // The pop-up has to be gone while the break panel is open. Otherwise the next cursor check
    // would not show that the second panel keeps the cursor free by itself.
    ASSERT_FALSE(PopUpOpen());
    ASSERT_TRUE(Find("AdBreak/Canvas/BreakPanel")->activeSelf());
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::None) << "the break panel still needs the mouse";
    ASSERT_TRUE(Tap("AdBreak/Canvas/BreakPanel/Continue"));
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::Locked);
}

TEST_F(ShippedRewards, TwoXAfterAWatchedVideoPaysTheFishAgain) {
    sandbox.StepSeconds(10);  // the fallback network's first rewarded video has loaded
    PopTheBalloons();
    sandbox.StepSeconds(0.5f);
    ASSERT_TRUE(Tap("Rewards/TaskComplete/Content/Box/Double"));
    sandbox.StepSeconds(0.5f);
    ASSERT_TRUE(engine::SdkModule::Get().ShowingFullScreenAd());
    // Pressing 2X only starts the video. The second payment waits until the showing is completed.
    EXPECT_EQ(PlayerPrefManager::CurrencyFish(), 30);
    sandbox.StepSeconds(20);
    engine::SdkModule::Get().Network().CompleteShowing();
    sandbox.StepSeconds(1);
    // The 30 paid for the task and the same 30 again for the watched video.
    EXPECT_EQ(PlayerPrefManager::CurrencyFish(), 60);
    EXPECT_FALSE(PopUpOpen());
    EXPECT_FALSE(Find("AdBreak/Canvas/BreakPanel")->activeSelf()) << "2X leads to no ad break";
}

// Balloons 0.3, books 0.35, painting 0.25 and fridge 0.3 of a level: the fourth task passes 1.
TEST_F(ShippedRewards, FinishedTasksFillTheBarAndRaiseTheLevel) {
    PopTheBalloons();
    sandbox.StepSeconds(1.5f);  // the next task has come
    // These tasks are completed by call, as only their effect on the bar matters here. The wait
    // after each lets the next task arrive.
    for (const char* task : {"BookDrop", "PaintingTouch"}) {
        Find(std::string("Tasks/") + task)->GetComponent<Task>()->CompleteTask();
        sandbox.StepSeconds(1.5f);
    }
    // 0.3 + 0.35 + 0.25 is 0.9, just short of a level.
    EXPECT_EQ(PlayerPrefManager::Level(), 1);
    EXPECT_NEAR(Find("Rewards/LevelBar/Back/Fill")->GetComponent<engine::Image>()->fillAmount(), 0.9f, 1e-3);
    // 0.9 + 0.3 is 1.2, so the level goes up by one and 0.2 carries over into the new bar. The
    // stored level and the label are checked without a step, while the fill gets 2.5 s to settle.
    Find("Tasks/FridgeClimb")->GetComponent<Task>()->CompleteTask();
    EXPECT_EQ(PlayerPrefManager::Level(), 2);
    EXPECT_EQ(TextAt("Rewards/LevelBar/Label"), "<b>Level 2</b>");
    EXPECT_EQ(TextAt("Rewards/TaskComplete/Content/Box/Reward/Amount"), "+35");
    sandbox.StepSeconds(2.5f);
    EXPECT_NEAR(Find("Rewards/LevelBar/Back/Fill")->GetComponent<engine::Image>()->fillAmount(), 0.2f, 1e-3);
}

}  // namespace
