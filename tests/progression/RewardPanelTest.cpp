/*
 * Drives the reward pop-up from a completed task to its payment, its two buttons and the
 * advertising behind them. A task event pays fish and level progress at once and opens the panel;
 * Claim then closes it and leads to an ad break or an interstitial, while the doubling button pays
 * the reward again after a watched video. The scene sits on top of an advertising rig whose
 * networks are simulated, so tests move time through the rig to load, show and finish ads. Stored
 * flags and ad controls are set before the press that depends on them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "progression/tasks/TaskCompleteButtons.h"
#include "progression/tasks/TaskCompletePanel.h"
#include "progression/tasks/TaskEvent.h"
#include "services/ads/ADDelay.h"
#include "services/economy/GlobalData.h"
#include "services/economy/PlayerPrefManager.h"
#include "tests/services/AdsRig.h"

namespace {

using engine::SceneObject;
using engine::sdk::AdFormat;
using engine::sdk::NetworkAdKind;
using services_test::AdsRig;

// The reward pop-up with its shipped animation, beside an ad-break pacer, over the run's advertising.
constexpr const char* kScene = R"({"objects": [
  {"name": "AdBreak", "components": [{"type": "ADDelay",
      "adDelayTimerGO": {"ref": "AdBreak/Countdown"}, "adDelayPanel": {"ref": "AdBreak/BreakPanel"}}],
   "children": [{"name": "Countdown", "active": false}, {"name": "BreakPanel", "active": false}]},
  {"name": "Reward", "components": [
      {"type": "Animator", "controller": {"asset": "anim/task_complete"}, "updateMode": "UnscaledTime"},
      {"type": "TaskCompletePanel",
       "taskIcon": {"ref": "Reward/Content/Box/Icon", "component": "Image"},
       "taskCompleteText": {"ref": "Reward/Content/Box/Message", "component": "Text"},
       "rewardAmountText": {"ref": "Reward/Content/Box/Amount", "component": "Text"}}],
   "children": [{"name": "Content", "active": false, "children": [{"name": "Box", "children": [
      {"name": "Icon", "components": [{"type": "Image"}]},
      {"name": "Message", "components": [{"type": "Text"}]},
      {"name": "Amount", "components": [{"type": "Text"}]},
      {"name": "Claim", "active": false, "components": [{"type": "Button"}, {"type": "TaskCompleteClaimButton"}]},
      {"name": "Double", "active": false, "components": [{"type": "Button"}, {"type": "TaskComplete2XValueButton"}]}
   ]}]}]}
]})";

// Builds the record sent with a completion event. The default null icon stands for a task that has
// none, and the default progress of 0.5 means two completions add up to one whole level.
TaskData Prank(int fish, float progress = 0.5f, engine::Sprite* icon = nullptr) {
    TaskData data;
    data.rewardAmount = fish;
    data.levelProgressAmount = progress;
    data.completeMessage = "Pop! Pop! Pop!";
    data.completeIcon = icon;
    return data;
}

class RewardPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        rig.sandbox.Step();  // the advertising wrapper keeps its object across the load below
        rig.sandbox.LoadSceneJson(kScene);
        rig.sandbox.Step();
        panel = SceneObject::Find("Reward")->GetComponent<TaskCompletePanel>();
        ASSERT_NE(panel, nullptr);
        content = Child("Reward/Content");
        claim = Child("Reward/Content/Box/Claim")->GetComponent<TaskCompleteClaimButton>();
        twice = Child("Reward/Content/Box/Double")->GetComponent<TaskComplete2XValueButton>();
        breakPanel = Child("AdBreak/BreakPanel");
    }

    // Finds the root by name, then walks down from its transform, which also reaches children that
    // start inactive, such as Content and both buttons. The path needs a slash: without one, find
    // returns npos, npos + 1 wraps to 0, and the root would be searched for a child with its own
    // name.
    static SceneObject* Child(const std::string& path) {
        const size_t slash = path.find('/');
        return SceneObject::Find(path.substr(0, slash))
            ->transform()
            ->Find(path.substr(slash + 1))
            ->gameObject();
    }
    // Completes a task and lets the pop-up finish its show.
    void Complete(const TaskData& data) {
        TaskEvent::OnTaskComplete(TaskIds::BalloonPop, data);
        rig.Seconds(0.5f);
    }
    // The closing animation shrinks the content, so an object that is still active but scaled to
    // half or less counts as closed.
    bool Open() const { return content->activeSelf() && content->transform()->localScale().x > 0.5f; }
    template <class B>
    static bool Armed(B* b) {
        // Both parts matter: the buttons start inactive in the scene, and a visible button may
        // still refuse presses after it has been used.
        return b->gameObject()->activeInHierarchy() && b->button->interactable();
    }
    template <class B>
    static void Press(B* b) {
        // Runs the click handlers directly, with no pointer or hit test involved. Whether the
        // button accepts presses is a separate question that Armed answers.
        b->button->onClick.Invoke();
    }
    const std::string& Text(const std::string& path) {
        return Child(path)->GetComponent<engine::Text>()->text();
    }

    AdsRig rig;
    TaskCompletePanel* panel = nullptr;
    SceneObject* content = nullptr;
    TaskCompleteClaimButton* claim = nullptr;
    TaskComplete2XValueButton* twice = nullptr;
    SceneObject* breakPanel = nullptr;
};

TEST_F(RewardPanelTest, PaysFishAndProgressAtOnceAndShowsTheTask) {
    PlayerPrefManager::SetCurrencyFish(10);
    TaskEvent::OnTaskComplete(TaskIds::BalloonPop, Prank(30));
    // 10 stored plus 30 earned, read before any step has run, so payment cannot depend on the
    // animation.
    EXPECT_EQ(PlayerPrefManager::CurrencyFish(), 40) << "paid before the panel has shown anything";
    EXPECT_FLOAT_EQ(PlayerPrefManager::LevelProgress(), 0.5f);
    EXPECT_FALSE(Open());
    rig.Seconds(0.5f);
    EXPECT_TRUE(Open());
    EXPECT_EQ(Text("Reward/Content/Box/Amount"), "+30");
    EXPECT_EQ(Text("Reward/Content/Box/Message"), "Pop! Pop! Pop!");
    EXPECT_TRUE(Armed(claim));
    EXPECT_TRUE(Armed(twice));

    // Other task records pay nothing; a second completion while open shows and pays the new one.
    TaskEvent::OnTaskUpdate(TaskIds::BookDrop, 1);
    TaskEvent::OnTaskComplete(TaskIds::BookDrop, Prank(40));
    // 40 plus the new 40. The update event just before adds nothing, or the total would be off.
    EXPECT_EQ(PlayerPrefManager::CurrencyFish(), 80);
    EXPECT_FLOAT_EQ(PlayerPrefManager::LevelProgress(), 1.0f);
    // The text changes without a step in between, since the second completion refreshes a panel
    // that is already open.
    EXPECT_EQ(Text("Reward/Content/Box/Amount"), "+40");
}

TEST_F(RewardPanelTest, ATaskWithoutAnIconShowsNoneInsteadOfThePreviousOne) {
    auto* sprite = rig.sandbox.engine().assets().Load<engine::Sprite>("sprites/icon_grab");
    auto* icon = Child("Reward/Content/Box/Icon")->GetComponent<engine::Image>();
    Complete(Prank(30, 0.5f, sprite));
    EXPECT_TRUE(icon->gameObject()->activeSelf());
    EXPECT_EQ(icon->sprite.get(), sprite);
    Complete(Prank(20));
    // The second task carries a null icon, so the image object is switched off and its sprite
    // cleared, leaving nothing of the first task to reappear.
    EXPECT_FALSE(icon->gameObject()->activeSelf());
    EXPECT_EQ(icon->sprite.get(), nullptr);
}

// Claim closes the pop-up, then the stored pacing flag picks the ad break or a paced interstitial.
struct ClaimCase {
    const char* name;
    int pacingFlag;
    int adsDisabled;
    float secondsBefore;  // game time since start-up when Claim is pressed
    bool breakPanel;
    const char* showing;  // the network showing an interstitial after the press
};

class RewardClaimTest : public RewardPanelTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(RewardClaimTest, LeadsToTheAdBreakAsPaced) {
    const ClaimCase& c = GetParam();
    // Both flags are stored before Claim is pressed, as they decide where the press leads.
    GlobalData::SetShowInterOnClosePanel(c.pacingFlag);
    GlobalData::SetAdsDisabled(c.adsDisabled);
    // Sets how much game time has passed: 25 seconds puts the press beyond the 20-second gap, and
    // 5 seconds keeps it inside even after the pop-up's own half second.
    rig.Seconds(c.secondsBefore);
    Complete(Prank(30));
    // Taken after the completion has paid its 30, so an unchanged count later means that Claim
    // itself added nothing.
    const int fish = PlayerPrefManager::CurrencyFish();
    Press(claim);
    EXPECT_FALSE(claim->button->interactable()) << "one press per showing";
    rig.Seconds(0.5f);
    EXPECT_FALSE(Open());
    EXPECT_EQ(breakPanel->activeSelf(), c.breakPanel);
    EXPECT_EQ(rig.ShowingNetwork(), c.showing);
    EXPECT_EQ(PlayerPrefManager::CurrencyFish(), fish) << "Claim pays nothing more";

    // The break panel's own button asks for the interstitial, with the wrapper's 20 s gap.
    if (c.breakPanel) {
        // With 25 seconds gone the interstitial appears, with 5 it is refused. The break panel
        // opens in both cases, so the gap limits the ad and not the panel.
        ADDelay::ins->ShowInter();
        rig.sandbox.Step(2, AdsRig::kDt);
        EXPECT_EQ(rig.ShowingNetwork(), c.secondsBefore > 20 ? "mediation" : "");
    }
}

// Pacing flag 0 opens the break panel and 1 asks for the interstitial directly, subject to the
// gap. Disabled ads win over either value, even at 25 seconds, when the gap alone would allow one.
INSTANTIATE_TEST_SUITE_P(
    Cases, RewardClaimTest,
    ::testing::Values(ClaimCase{"FreshInstallOpensTheBreakPanel", 0, 0, 25, true, ""},
                      ClaimCase{"BreakPanelWithinTheGap", 0, 0, 5, true, ""},
                      ClaimCase{"PacedInterstitialAfterTheGap", 1, 0, 25, false, "mediation"},
                      ClaimCase{"PacedInterstitialRefusedWithinTheGap", 1, 0, 5, false, ""},
                      ClaimCase{"AdsDisabledNoBreakNoInterstitial", 0, 1, 25, false, ""},
                      ClaimCase{"AdsDisabledRefusesThePacedOne", 1, 1, 25, false, ""}),
    [](const ::testing::TestParamInfo<ClaimCase>& info) { return std::string(info.param.name); });

// 2X pays again only for a watched video; a video that could not be shown says so and keeps the
// button usable.
enum class Video { Watched, ClosedEarly, NoneAnywhere };

struct DoubleCase {
    const char* name;
    Video video;
    int fishPaid;  // after a 30-fish task
    bool stillOpen;
    bool toast;
};

class RewardDoubleTest : public RewardPanelTest, public ::testing::WithParamInterface<DoubleCase> {};

TEST_P(RewardDoubleTest, PaysOnlyForAWatchedVideo) {
    const DoubleCase& c = GetParam();
    auto& mediation = rig.mediation().Controls(AdFormat::Rewarded);
    // The outcome is fixed before rewarded ads are initialised, so a forced lack of fill already
    // applies to the first load and no video is left ready from before.
    mediation.closeEarly = c.video == Video::ClosedEarly;
    mediation.forceNoFill = c.video == Video::NoneAnywhere;
    // Rewarded loading starts after the mediation reports itself ready, and the seconds that
    // follow give the video time to arrive before the button is pressed.
    rig.Until([&] { return rig.mediation().IsInitialized(); });
    rig.ads->InitializeRewardedAds();
    rig.Seconds(3);  // the mediation video has loaded; the fallback's comes later
    // The toast list may already hold entries, so the test looks for growth rather than for a
    // non-empty list.
    const size_t toastsBefore = engine::Platform::Toasts().size();
    Complete(Prank(30));
    Press(twice);
    // Gives a video time to play through before it is dismissed; the early-closing case ends
    // without a reward over the same stretch.
    rig.Seconds(20);
    rig.FinishShowing();
    EXPECT_EQ(PlayerPrefManager::CurrencyFish(), c.fishPaid);
    EXPECT_EQ(Open(), c.stillOpen);
    EXPECT_FALSE(breakPanel->activeSelf()) << "2X leads to no ad break";
    const bool toasted = engine::Platform::Toasts().size() > toastsBefore;
    EXPECT_EQ(toasted, c.toast);
    // The last entry is read just when a new toast exists, because back() on an empty vector is
    // undefined.
    if (toasted) {
        EXPECT_EQ(engine::Platform::Toasts().back().text, TaskCompletePanel::kAdNotLoaded);
    }
    if (c.video == Video::NoneAnywhere) {
        EXPECT_TRUE(twice->button->interactable()) << "the player may try again";
    }
}

// The task pays 30 on completion in each row. A watched video adds another 30, making 60, and
// closes the panel; the other outcomes stay at 30 with the panel open, and a toast appears when
// there was no video to show.
INSTANTIATE_TEST_SUITE_P(
    Cases, RewardDoubleTest,
    ::testing::Values(DoubleCase{"Watched", Video::Watched, 60, false, false},
                      DoubleCase{"ClosedEarly", Video::ClosedEarly, 30, true, false},
                      DoubleCase{"NoVideoAnywhere", Video::NoneAnywhere, 30, true, true}),
    [](const ::testing::TestParamInfo<DoubleCase>& info) { return std::string(info.param.name); });

TEST_F(RewardPanelTest, APacedInterstitialAfterClaimIsRecordedWithItsRevenue) {
    GlobalData::SetShowInterOnClosePanel(1);
    rig.Seconds(25);
    // Line counts are taken before the ad shows, so records left by start-up are not mistaken for
    // the impression.
    const size_t analyticsBefore = rig.AnalyticsLines().size();
    const size_t attributionBefore = rig.AttributionLines().size();
    Complete(Prank(30));
    Press(claim);
    rig.sandbox.Step(2, AdsRig::kDt);
    ASSERT_EQ(rig.ShowingFormat(), rig.sdk().ShowingFullScreenAd()->format);
    rig.FinishShowing();
    // Leaves time after the ad is dismissed for its records to be written before they are read.
    rig.Seconds(1);
    const auto analytics = rig.AnalyticsLines();
    // Stops the test here if nothing was added, which also guarantees that back() below has a line
    // to read.
    ASSERT_GT(analytics.size(), analyticsBefore);
    EXPECT_NE(analytics.back().find("\"ad_impression\""), std::string::npos) << analytics.back();
    EXPECT_GT(rig.AttributionLines().size(), attributionBefore);

    // The next Claim within 20 s shows nothing.
    Complete(Prank(30));
    // More than 25 seconds have passed since start-up, yet this press is refused: the gap is
    // counted from the last interstitial, not just from the start.
    Press(claim);
    rig.sandbox.Step(2, AdsRig::kDt);
    EXPECT_EQ(rig.ShowingNetwork(), "");
}

TEST_F(RewardPanelTest, AVideoEndingAfterTheSceneIsGonePaysNothing) {
    rig.Until([&] { return rig.mediation().IsInitialized(); });
    rig.ads->InitializeRewardedAds();
    rig.Seconds(3);
    Complete(Prank(30));
    Press(twice);
    rig.sandbox.Step(2, AdsRig::kDt);
    // Makes sure a video is really on screen before its scene goes away; without one, the final
    // count would be 30 for the wrong reason.
    ASSERT_EQ(rig.ShowingNetwork(), "mediation");
    // Replaces the scene, and the pop-up with it, while the video plays on. Its ending then
    // reaches a panel that no longer exists, and must neither pay nor touch it.
    rig.sandbox.LoadSceneJson(R"({"objects": [{"name": "Elsewhere"}]})", "Elsewhere");
    rig.Seconds(20);
    rig.FinishShowing();
    // The 30 paid on completion stays; 60 would mean that the late ending had still doubled the
    // reward.
    EXPECT_EQ(PlayerPrefManager::CurrencyFish(), 30);
}

}  // namespace
