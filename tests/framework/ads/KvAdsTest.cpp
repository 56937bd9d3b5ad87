/*
 * Drives the ads manager through the static KvAdsEvent requests inside a sandboxed engine, then
 * reads the result from callbacks, from the static timestamps in KvAds and from the mediation
 * layer. Time moves only when the sandbox is stepped, so tests that need an ad first step long
 * enough for start-up and loading, then ask, then step again for the display. The timestamps and
 * shown-listeners are static and outlive a manager, which is why tests set the stamps themselves
 * and the fixture clears the listeners. The last tests cover the in-game timer, which raises
 * interstitial requests of its own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/prefs/Prefs.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/SdkModule.h"
#include "engine/time/Time.h"
#include "framework/ads/KvAdsEvent.h"
#include "framework/ads/KvAdsManager.h"
#include "framework/ads/KvInGameInterstitials.h"
#include "framework/flow/KvGameManager.h"
#include "framework/flow/KvLevelManager.h"
#include "tests/framework/RecordLog.h"
#include "tests/support/Sandbox.h"

using engine::sdk::AdFormat;

namespace {

// Counts the answers instead of flagging them, so a callback that runs twice is noticed. The
// lambdas capture this, so an Answers object has to stay in place and outlive the request it was
// handed to.
struct Answers {
    int success = 0;
    int fail = 0;
    std::function<void()> Success() {
        return [this] { ++success; };
    }
    std::function<void()> Fail() {
        return [this] { ++fail; };
    }
};

class KvAdsTest : public ::testing::Test {
protected:
    static constexpr float kDt = 0.05f;

    void SetUp() override {
        // The sandbox member already exists when this runs, and no manager has been made yet, so a
        // manager created by Start finds empty preferences.
        engine::Prefs::DeleteAll();
        KvAds::ClearShownNotifications();
    }
    // Listeners added by a test capture its local counters by reference. They are dropped here,
    // while the sandbox is still alive, so that nothing later calls into a finished test body.
    void TearDown() override { KvAds::ClearShownNotifications(); }

    // A manager on an object kept across loads; `tune` runs on it before it wakes.
    KvAdsManager* Start(const std::function<void(KvAdsManager&)>& tune = nullptr) {
        engine::SceneObject* obj = sandbox.Create("Ads");
        // Deactivation has to come before AddComponent: on an active object the manager would wake
        // with its default settings and tune would come too late.
        obj->SetActive(false);
        ads = obj->AddComponent<KvAdsManager>();
        if (tune) tune(*ads);
        obj->SetActive(true);
        return ads;
    }
    void Seconds(float s) { sandbox.StepSeconds(s, kDt); }
    engine::sdk::AdMediation& mediation() { return engine::SdkModule::Get().Mediation(); }
    std::string Unit(const char* name) {
        return engine::SdkModule::Get().Context().Settings().mediation.adUnits.at(name);
    }

    engine::test::Sandbox sandbox;
    // Null until Start has run; a test that needs no manager never sets it.
    KvAdsManager* ads = nullptr;
};

// Each value turns on at most one mediation control. Reward turns on none and is the undisturbed
// path.
enum class Outcome { Reward, EarlyClose, NoFill, DisplayFailure };

// A plain TEST rather than the fixture, because every case needs a sandbox of its own while the
// fixture has one for the whole test.
TEST(KvAdsRewardedTest, RequestIsAnsweredExactlyOnce) {
    constexpr float kDt = 0.05f;
    struct Case {
        const char* name;
        Outcome outcome;
        int success, fail;
    };
    const Case cases[] = {
        {"watched to the end", Outcome::Reward, 1, 0},
        {"closed early", Outcome::EarlyClose, 0, 1},
        {"no fill", Outcome::NoFill, 0, 1},
        {"display failure", Outcome::DisplayFailure, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::test::Sandbox local;
        auto& controls = engine::SdkModule::Get().Mediation().Controls(AdFormat::Rewarded);
        // All three controls are written for each case, so a setting cannot carry over from the
        // case before. For "closed early" they become true, false, false.
        controls.closeEarly = c.outcome == Outcome::EarlyClose;
        controls.failDisplay = c.outcome == Outcome::DisplayFailure;
        controls.forceNoFill = c.outcome == Outcome::NoFill;
        engine::SceneObject* obj = local.Create("Ads");
        obj->AddComponent<KvAdsManager>();
        local.StepSeconds(4, kDt);

        Answers answers;
        const float asked = engine::Time::time();
        KvAdsEvent::ShowRewarded(answers.Success(), answers.Fail(), "skip", "");
        // The stamp is set by the request itself and not by a display: no step lies between
        // reading the time and this check, and it holds for the no-fill and display-failure cases
        // too.
        EXPECT_FLOAT_EQ(asked, KvAds::LastTimeAdShown);
        // Long enough for the ad to run out and close, so a late second answer would also be
        // counted.
        local.StepSeconds(20, kDt);
        EXPECT_EQ(c.success, answers.success);
        EXPECT_EQ(c.fail, answers.fail);
    }
}

TEST_F(KvAdsTest, ASecondRewardedRequestWhileOneShowsFailsAtOnce) {
    Start();
    Seconds(4);
    Answers first, second;
    KvAdsEvent::ShowRewarded(first.Success(), first.Fail(), "", "");
    Seconds(1);
    KvAdsEvent::ShowRewarded(second.Success(), second.Fail(), "", "");
    // Checked before any further step, so the refusal has to arrive inside the ShowRewarded call.
    EXPECT_EQ(1, second.fail);
    // Letting the first ad finish shows that the refused request did not replace or use up the
    // callbacks of the one on screen.
    Seconds(20);
    EXPECT_EQ(1, first.success);
    EXPECT_EQ(0, first.fail);
    EXPECT_EQ(0, second.success);
}

TEST_F(KvAdsTest, RequestsBeforeInitialisationAreIgnoredButARewardedOneFails) {
    // With remote config in use, the four seconds that are enough in other tests leave the manager
    // uninitialised.
    Start([](KvAdsManager& m) { m.useRemoteConfig = true; });
    Seconds(4);
    EXPECT_FALSE(KvAds::IsInitialized());
    Answers answers;
    KvAdsEvent::ShowRewarded(answers.Success(), answers.Fail(), "", "");
    EXPECT_EQ(1, answers.fail);
    // An interstitial has no callback here, so the stamp is the witness. At -100 the waiting time
    // is long past, and an unchanged value means the request was dropped for another reason.
    KvAds::LastTimeInterstitialShown = -100;
    KvAdsEvent::ShowInterstitial("", "", false);
    EXPECT_EQ(-100.0f, KvAds::LastTimeInterstitialShown);
}

TEST_F(KvAdsTest, NoAdsBuildAnswersARewardedRequestWithFailure) {
    Start([](KvAdsManager& m) { m.noAdsBuild = true; });
    Seconds(1);
    Answers answers;
    KvAdsEvent::ShowRewarded(answers.Success(), answers.Fail(), "", "");
    EXPECT_EQ(0, answers.success);
    EXPECT_EQ(1, answers.fail);
}

TEST_F(KvAdsTest, InterstitialPassesOnlyStrictlyAfterTheThresholdAndRestampsBothTimes) {
    Start();
    Seconds(0.5f);
    const float now = engine::Time::time();
    // The default threshold is five seconds: a gap of exactly 5.0 is refused and 5.01 passes. No
    // step follows the reading of now, so exact comparison works for the new stamps.
    KvAds::LastTimeInterstitialShown = now - 5.0f;
    KvAds::LastTimeAdShown = -50;
    KvAdsEvent::ShowInterstitial("", "", false);
    EXPECT_EQ(now - 5.0f, KvAds::LastTimeInterstitialShown);
    KvAds::LastTimeInterstitialShown = now - 5.01f;
    KvAdsEvent::ShowInterstitial("", "", false);
    EXPECT_EQ(now, KvAds::LastTimeInterstitialShown);
    EXPECT_EQ(now, KvAds::LastTimeAdShown);
}

// Each row is one request, judged by whether it moved the interstitial stamp away from -100. Level
// 4 with interval 2 divides evenly and passes, level 3 does not, and interval 0 blocks the
// request. An in-game request looks at enableInGameAds and passes even with isEnabled false, while
// a normal request needs isEnabled.
TEST_F(KvAdsTest, InterstitialGatesByLevelFormatAndFlag) {
    Start();
    Seconds(0.5f);
    KvGameManager* game = KvGameManager::Instance();
    ASSERT_NE(nullptr, game);
    struct Case {
        const char* name;
        int levelInterval, level;
        bool isEnabled, inGameEnabled, inGameRequest;
        int removeAds;
        bool passes;
    };
    const Case cases[] = {
        {"even level, interval 2", 2, 4, true, false, false, 0, true},
        {"odd level, interval 2", 2, 3, true, false, false, 0, false},
        {"interval 0", 0, 4, true, false, false, 0, false},
        {"ads removed", 1, 1, true, false, false, 1, false},
        {"in-game request, in-game off", 1, 1, true, false, true, 0, false},
        {"in-game request, in-game on", 1, 1, false, true, true, 0, true},
        {"normal request, format off", 1, 1, false, true, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ads->interstitialAdSettings->levelInterval = c.levelInterval;
        ads->interstitialAdSettings->isEnabled = c.isEnabled;
        ads->interstitialAdSettings->enableInGameAds = c.inGameEnabled;
        KvAds::SetRemoveAdsFlag(c.removeAds);
        game->SetLevelNumber(c.level, false);
        // Reset for every row, since a passing row stamps the current time and the threshold would
        // then refuse the next one.
        KvAds::LastTimeInterstitialShown = -100;
        KvAdsEvent::ShowInterstitial("", "", c.inGameRequest);
        EXPECT_EQ(c.passes, KvAds::LastTimeInterstitialShown != -100.0f);
    }
}

TEST_F(KvAdsTest, APassingInterstitialShowsALoadedAdAndNotifies) {
    int shown = 0, interstitials = 0, rewarded = 0;
    // The general listener and the one for the format both fire once for a single interstitial;
    // the rewarded one stays silent.
    KvAds::AddOnAdShown([&] { ++shown; });
    KvAds::AddOnInterstitialAdShown([&] { ++interstitials; });
    KvAds::AddOnRewardedAdShown([&] { ++rewarded; });
    Start();
    Seconds(3);
    EXPECT_TRUE(KvAds::IsInterstitialAdAvailable());
    KvAdsEvent::ShowInterstitial("level_end", "", false);
    Seconds(1);
    EXPECT_TRUE(mediation().Showing().has_value());
    EXPECT_EQ(1, shown);
    EXPECT_EQ(1, interstitials);
    EXPECT_EQ(0, rewarded);
    // Ending the ad is enough to get the next one loaded: it becomes available again without
    // another request.
    mediation().CompleteShowing();
    Seconds(3);
    EXPECT_TRUE(KvAds::IsInterstitialAdAvailable());
}

TEST_F(KvAdsTest, NoFillLeavesNothingAvailableAndTheRequestShowsNothing) {
    // Set before Start, so that already the first load comes back empty.
    mediation().Controls(AdFormat::Interstitial).forceNoFill = true;
    Start();
    Seconds(3);
    EXPECT_FALSE(KvAds::IsInterstitialAdAvailable());
    KvAdsEvent::ShowInterstitial("", "", false);
    Seconds(1);
    EXPECT_FALSE(mediation().Showing().has_value());
}

TEST_F(KvAdsTest, BannerShowsAndHidesAndStaysAwayWhileAdsAreRemoved) {
    Start();
    Seconds(1);
    KvAdsEvent::ShowBanner();
    Seconds(2);
    ASSERT_EQ(1u, mediation().VisibleBanners().size());
    KvAdsEvent::HideBanner();
    Seconds(0.1f);
    EXPECT_TRUE(mediation().VisibleBanners().empty());

    // The banner is hidden before the flag is set, so the empty list below shows that the new
    // request was refused, not that the flag removed a visible banner.
    KvAds::SetRemoveAdsFlag(1);
    KvAdsEvent::ShowBanner();
    Seconds(2);
    EXPECT_TRUE(mediation().VisibleBanners().empty());
}

// With no manager in the scene the static queries fall back to false and zero, so callers need no
// check of their own.
TEST_F(KvAdsTest, QueriesWithoutAManagerAnswerFalse) {
    EXPECT_FALSE(KvAds::IsInitialized());
    EXPECT_FALSE(KvAds::IsRewardedAdAvailable());
    EXPECT_FALSE(KvAds::InGameInterstitialEnabled());
    EXPECT_EQ(0.0f, KvAds::InGameInterstitialTimeThreshold());
}

// The interstitial request takes no callback, yet its record still carries the OnSuccess of the
// rewarded request before it, and calling that raises the counter to 1. Listeners must therefore
// choose the fields they read by Event and not by whether a callback is present.
TEST(KvAdsEventTest, KindsAndStaleFieldsTravelAsRaised) {
    kvtest::RecordLog<KvAdsEvent> log;
    int called = 0;
    KvAdsEvent::ShowBanner();
    KvAdsEvent::ChangeMrecPosition(AdViewPosition::BottomLeft);
    KvAdsEvent::ShowRewarded([&] { ++called; }, nullptr, "p", "c");
    KvAdsEvent::ShowInterstitial("q", "", true);
    ASSERT_EQ(4u, log.records.size());
    EXPECT_EQ(KvAdEvents::UnHideBanner, log.records[0].Event);
    EXPECT_EQ(KvAdEvents::UpdateMrecPosition, log.records[1].Event);
    EXPECT_EQ(AdViewPosition::BottomLeft, log.records[1].AdViewPosition);
    EXPECT_EQ(KvAdEvents::ShowInterstitial, log.records[3].Event);
    EXPECT_EQ("q", log.records[3].Placement);
    ASSERT_TRUE(log.records[3].OnSuccess);
    log.records[3].OnSuccess();
    EXPECT_EQ(1, called);
}

// Tick is called by hand and the sandbox is not stepped meanwhile, so the count grows only by the
// seconds passed in. Fifteen stay below the default threshold and twenty reach it.
TEST_F(KvAdsTest, InGameTimerCountsOnlyWhileTheLevelIsInProgress) {
    Start([](KvAdsManager& m) { m.interstitialAdSettings->enableInGameAds = true; });
    Seconds(0.5f);
    auto* timer = sandbox.CreateWith<KvInGameInterstitials>("Timer");
    kvtest::RecordLog<KvAdsEvent> log;
    constexpr int kProgress = KvInGameInterstitials::kProgressState;

    timer->Tick(std::nullopt, 5);
    EXPECT_EQ(0.0f, timer->TimeElapsed());
    timer->Tick(kProgress, 15);
    // Another level state clears the fifteen seconds already counted; it does not just pause them.
    timer->Tick(1, 1);
    EXPECT_EQ(0.0f, timer->TimeElapsed());
    timer->Tick(kProgress, 15);
    // Switching the format off pauses instead: the next fifteen seconds are not added, and the
    // earlier fifteen are kept.
    ads->interstitialAdSettings->enableInGameAds = false;
    timer->Tick(kProgress, 15);
    EXPECT_EQ(15.0f, timer->TimeElapsed());
    ads->interstitialAdSettings->enableInGameAds = true;
    EXPECT_TRUE(log.records.empty());
    // 15 + 5 reaches the threshold, so one request goes out and the count starts again from zero.
    timer->Tick(kProgress, 5);
    ASSERT_EQ(1u, log.records.size());
    EXPECT_TRUE(log.records[0].IsInGameInterstitial);
    EXPECT_EQ(0.0f, timer->TimeElapsed());
    timer->Tick(kProgress, 3);
    KvInGameInterstitialEvent::ResetTime();
    EXPECT_EQ(0.0f, timer->TimeElapsed());
}

// Mended: the timer read no level state, so in-game interstitials never fired in a running scene.
TEST_F(KvAdsTest, InGameTimerFollowsTheSceneLevelManager) {
    Start([](KvAdsManager& m) {
        m.interstitialAdSettings->enableInGameAds = true;
        m.interstitialAdSettings->inGameInterstitialTimeThreshold = 5.0f;
    });
    Seconds(0.5f);
    auto* timer = sandbox.CreateWith<KvInGameInterstitials>("Timer");
    kvtest::RecordLog<KvAdsEvent> log;
    // Six seconds would pass the threshold of five if time were counted without a level.
    Seconds(6);
    EXPECT_TRUE(log.records.empty()) << "no level manager: no count";
    auto* level = sandbox.CreateWith<KvLevelManager>("Level");
    level->directGameplay = true;
    level->levelLoadDelay = 1.0f;
    // The load delay is one second: 0.9 is still loading, and 0.3 more brings the level into
    // progress with about 0.2 seconds counted.
    Seconds(0.9f);
    EXPECT_EQ(0.0f, timer->TimeElapsed()) << "still loading";
    Seconds(0.3f);
    ASSERT_EQ(level->LevelState(), KvLevelState::Progress);
    Seconds(3);
    EXPECT_GT(timer->TimeElapsed(), 2.5f);
    EXPECT_TRUE(log.records.empty());
    // The count goes from about 3.2 past 5, fires once, and holds roughly 0.7 afterwards, which
    // gives the failed level something to clear.
    Seconds(2.5f);
    ASSERT_EQ(1u, log.records.size());
    EXPECT_EQ(KvAdEvents::ShowInterstitial, log.records[0].Event);
    EXPECT_TRUE(log.records[0].IsInGameInterstitial);
    level->LevelFailed();
    Seconds(kDt);
    EXPECT_EQ(0.0f, timer->TimeElapsed()) << "an ended level resets the count";
}

}  // namespace
