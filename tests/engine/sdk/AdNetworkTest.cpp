/*
 * Drives AdNetwork through a simulated clock and callback queue: loading, showing, closing,
 * refreshing and refusing ads, then checks what the callbacks delivered. The fixture fixes the
 * rewarded timings, so a test can step exactly to the moment an initialisation, load or show is
 * due. Results arrive through the rig's queue; rig.Step moves the clock and delivers them, while
 * Tick followed by Drain separates the two. Full-screen tests attach an AdLog before Show and
 * compare whole event sequences, so a missing, extra or reordered callback fails.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/AdNetwork.h"
#include "tests/engine/sdk/SdkTestRig.h"

namespace engine::sdk {
namespace {

using test::SdkTestRig;

// Records the callbacks of one full-screen ad in delivery order.
struct AdLog {
    std::vector<std::string> lines;
    std::vector<AdValue> paid;
    // The handlers capture this, so the log must stay at the same address for as long as the ad
    // can still raise events.
    void Hook(FullScreenAd& ad) {
        ad.OnShown.Add([this] { lines.push_back("shown"); });
        ad.OnDismissed.Add([this] { lines.push_back("dismissed"); });
        // The code goes into the line itself, so a test can check both the event and its cause
        // with one string comparison.
        ad.OnFailedToShow.Add(
            [this](const AdError& e) { lines.push_back("failed " + std::to_string(e.GetCode())); });
        ad.OnImpression.Add([this] { lines.push_back("impression"); });
        ad.OnClicked.Add([this] { lines.push_back("clicked"); });
        ad.OnPaid.Add([this](const AdValue& v) {
            paid.push_back(v);
            lines.push_back("paid");
        });
    }
};

class AdNetworkTest : public ::testing::Test {
protected:
    // The settings are written through a reference into the rig's context before the network is
    // built from it, so construction already sees them.
    AdNetworkTest() {
        auto& n = rig.ctx.MutableSettings().adNetwork;
        n.initSeconds = 0.5f;
        n.earlyCloseSeconds = 1.0f;
        auto& rewarded = n.Format(NetworkAdKind::Rewarded);
        rewarded.loadSeconds = 2.0f;
        rewarded.showSeconds = 10.0f;
        rewarded.valueMicros = 1500;
        rewarded.currencyCode = "EUR";
        network = std::make_unique<AdNetwork>(rig.ctx);
    }
    // Steps exactly initSeconds. Loads need this first: without initialisation they end in
    // NotInitialized and no ad.
    void Init() {
        network->Initialize({});
        rig.Step(0.5);
    }
    // The step must cover loadSeconds (2.0). The callback writes to a local by reference, so it
    // has to run before this method returns. Each call also moves the clock on by 2 seconds.
    std::shared_ptr<RewardedAd> LoadRewarded() {
        std::shared_ptr<RewardedAd> loaded;
        network->LoadRewardedAd("rv", AdRequest{},
                                [&](std::shared_ptr<RewardedAd> ad, const std::optional<AdError>& e) {
                                    EXPECT_FALSE(e.has_value());
                                    loaded = std::move(ad);
                                });
        rig.Step(2);
        return loaded;
    }

    SdkTestRig rig;
    // Declared after rig because it is built from rig.ctx: members are destroyed in reverse, so
    // the network goes first. The pointer lets the constructor finish the settings beforehand and
    // lets a test destroy the network early.
    std::unique_ptr<AdNetwork> network;
};

TEST_F(AdNetworkTest, InitialisationReportsEveryAdapterThroughTheQueue) {
    std::optional<NetworkInitStatus> status;
    network->Initialize([&](const NetworkInitStatus& s) { status = s; });
    // Tick moves time without delivering callbacks, so the network is already initialised while
    // its report still waits in the queue.
    rig.ctx.Tick(0.5f);
    EXPECT_TRUE(network->IsInitialized());
    EXPECT_FALSE(status.has_value());
    rig.queue.Drain();
    ASSERT_TRUE(status.has_value());
    ASSERT_EQ(status->adapters.size(), 1u);
    EXPECT_EQ(status->adapters.begin()->second.state, AdapterState::State::Ready);

    bool ran = false;
    // Even when called from the test's own thread the function is queued, not run on the spot.
    network->RunOnMainThread([&] { ran = true; });
    EXPECT_FALSE(ran);
    rig.queue.Drain();
    EXPECT_TRUE(ran);
}

TEST_F(AdNetworkTest, LoadTakesItsLatencyAndNamesTheServingAdSource) {
    Init();
    std::shared_ptr<RewardedAd> loaded;
    network->LoadRewardedAd(
        "rv", AdRequest{},
        [&](std::shared_ptr<RewardedAd> ad, const std::optional<AdError>&) { loaded = ad; });
    // 1.75 + 0.25 makes exactly the 2.0 seconds of loadSeconds, so the ad must be absent just
    // before the limit and present on it.
    rig.Step(1.75);
    EXPECT_EQ(loaded, nullptr);
    rig.Step(0.25);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->CanShow());
    EXPECT_EQ(loaded->AdUnitId(), "rv");
    const ResponseInfo info = loaded->GetResponseInfo();
    ASSERT_TRUE(info.loadedAdSource.has_value());
    // The fixture does not set these names, so a change to the default rewarded source has to be
    // repeated here.
    EXPECT_EQ(info.loadedAdSource->name, "StandInSourceB");
    EXPECT_EQ(info.loadedAdSource->instanceId, "source-b-2");
    EXPECT_FALSE(info.responseId.empty());
}

TEST_F(AdNetworkTest, LoadFailuresCarryAnErrorAndNoAd) {
    struct Case {
        const char* name;
        bool initialise;
        bool offline;
        bool forceNoFill;
        AdErrorCode expected;
    };
    const Case cases[] = {
        {"no fill", true, false, true, AdErrorCode::NoFill},
        {"offline", true, true, false, AdErrorCode::NetworkError},
        {"not initialised", false, false, false, AdErrorCode::NotInitialized},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh rig and network per case keep the offline and no-fill switches from leaking into
        // the next one.
        SdkTestRig r;
        AdNetwork n(r.ctx);
        if (c.initialise) n.Initialize({});
        // Initialisation finishes before the connection is cut, so the offline case tests the load
        // and not the start-up.
        r.Step(2);
        r.ctx.SetOffline(c.offline);
        n.Controls(NetworkAdKind::Interstitial).forceNoFill = c.forceNoFill;
        int calls = 0;
        n.LoadInterstitialAd("i", AdRequest{},
                             [&](std::shared_ptr<InterstitialAd> ad, const std::optional<AdError>& error) {
                                 ++calls;
                                 EXPECT_EQ(ad, nullptr);
                                 // ASSERT leaves only this lambda, not the test; it guards the
                                 // reads of error below.
                                 ASSERT_TRUE(error.has_value());
                                 EXPECT_EQ(error->code, c.expected);
                                 EXPECT_FALSE(error->GetMessage().empty());
                             });
        r.Step(5);
        // Checked outside the callback, whose own checks would pass unnoticed if it never ran. One
        // call also rules out a second report.
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(AdNetworkTest, RewardedShowPaysInMicrosThenRewardsThenDismisses) {
    Init();
    auto ad = LoadRewarded();
    ASSERT_NE(ad, nullptr);
    AdLog log;
    log.Hook(*ad);
    ad->Show([&](const Reward& r) { log.lines.push_back("reward " + r.type); });
    // The ad counts as used as soon as Show is called, before any frame has delivered "shown".
    EXPECT_FALSE(ad->CanShow());
    rig.Frame();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"shown", "impression", "paid"}));
    ASSERT_EQ(log.paid.size(), 1u);
    // Micros are millionths of the currency unit, so 1500 is 0.0015 EUR.
    EXPECT_EQ(log.paid[0].valueMicros, 1500);
    EXPECT_EQ(log.paid[0].currencyCode, "EUR");
    ASSERT_TRUE(network->Showing().has_value());
    EXPECT_EQ(network->Showing()->format, "rewarded");
    // Runs the full 10 seconds of showSeconds; the reward must come before the dismissal.
    rig.Step(10);
    EXPECT_FALSE(network->Showing().has_value());
    // In "reward reward" the first word is written by the test's lambda and the second is the
    // reward's type.
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"shown", "impression", "paid", "reward reward", "dismissed"}));
}

TEST_F(AdNetworkTest, EarlyCloseDismissesWithoutTheReward) {
    Init();
    for (bool byControl : {true, false}) {
        SCOPED_TRACE(byControl ? "control" : "close button");
        // Set on both passes, so the second one turns the switch off again and only RequestClose
        // can end the ad early.
        network->Controls(NetworkAdKind::Rewarded).closeEarly = byControl;
        auto ad = LoadRewarded();
        ASSERT_NE(ad, nullptr);
        AdLog log;
        log.Hook(*ad);
        int rewards = 0;
        ad->Show([&](const Reward&) { ++rewards; });
        rig.Step(0.5);
        if (!byControl) network->RequestClose();
        // 1.5 seconds have now passed since Show: beyond earlyCloseSeconds (1.0), far short of the
        // full 10.
        rig.Step(1);
        EXPECT_EQ(log.lines.back(), "dismissed");
        // Goes past the ad's normal end, where a reward still pending from the closed ad would
        // show up.
        rig.Step(20);
        EXPECT_EQ(rewards, 0);
    }
}

TEST_F(AdNetworkTest, ShowFailures) {
    Init();
    auto ad = LoadRewarded();
    ASSERT_NE(ad, nullptr);
    AdLog log;
    log.Hook(*ad);
    network->Controls(NetworkAdKind::Rewarded).failDisplay = true;
    ad->Show({});
    rig.Frame();
    EXPECT_EQ(log.lines,
              std::vector<std::string>{"failed " + std::to_string(int(AdErrorCode::DisplayFailed))});
    EXPECT_FALSE(network->Showing().has_value());

    network->Controls(NetworkAdKind::Rewarded).failDisplay = false;
    log.lines.clear();
    // With failDisplay off again, the earlier attempt is the only reason left to refuse: a failed
    // display uses the ad up.
    ad->Show({});
    rig.Frame();
    EXPECT_EQ(log.lines, std::vector<std::string>{"failed " + std::to_string(int(AdErrorCode::AlreadyUsed))})
        << "a used advertisement never shows again";

    auto first = LoadRewarded();
    auto second = LoadRewarded();
    AdLog secondLog;
    secondLog.Hook(*second);
    first->Show({});
    // Called while the first ad holds the screen. Unlike a failed display, this refusal leaves the
    // ad unused.
    second->Show({});
    rig.Frame();
    EXPECT_EQ(secondLog.lines,
              std::vector<std::string>{"failed " + std::to_string(int(AdErrorCode::AlreadyShowing))});
    EXPECT_TRUE(second->CanShow()) << "the refused advertisement can still be shown later";
}

TEST_F(AdNetworkTest, BannerShowsOnceLoadedAndPaysWhileVisible) {
    Init();
    auto& fs = rig.ctx.MutableSettings().adNetwork.Format(NetworkAdKind::Banner);
    fs.loadSeconds = 1.0f;
    fs.refreshSeconds = 60.0f;
    auto view = network->CreateBannerView("b", AdSize::Banner(), AdPosition::TopRight);
    int loaded = 0;
    std::vector<AdValue> paid;
    view->OnLoaded.Add([&] { ++loaded; });
    view->OnPaid.Add([&](const AdValue& v) { paid.push_back(v); });
    // Five times the load time, so a banner that loaded by itself would be visible by now.
    rig.Step(5);
    EXPECT_FALSE(view->IsVisible()) << "nothing happens before LoadAd";
    view->LoadAd(AdRequest{});
    rig.Step(1);
    EXPECT_TRUE(view->IsVisible());
    EXPECT_EQ(loaded, 1);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].valueMicros, fs.valueMicros);
    ASSERT_EQ(network->VisibleBanners().size(), 1u);
    EXPECT_EQ(network->VisibleBanners()[0].position, AdPosition::TopRight);
    EXPECT_EQ(network->VisibleBanners()[0].height, 50);
    // Crosses the 60-second refresh once, which counts as another load and another payment.
    rig.Step(61);
    EXPECT_EQ(loaded, 2);
    EXPECT_EQ(paid.size(), 2u);

    view->Hide();
    // Long enough for three refreshes, none of which may pay while the banner is hidden.
    rig.Step(200);
    EXPECT_EQ(paid.size(), 2u);
    EXPECT_TRUE(network->VisibleBanners().empty());
    // Showing the banner again pays within one frame, without a new LoadAd.
    view->Show();
    rig.Frame();
    EXPECT_EQ(paid.size(), 3u);
    view->Destroy();
    rig.Step(200);
    EXPECT_EQ(paid.size(), 3u);
    EXPECT_TRUE(network->VisibleBanners().empty());
}

TEST_F(AdNetworkTest, MediumRectangleAndAdaptiveSizesReportTheirKind) {
    Init();
    auto mrec = network->CreateBannerView("m", AdSize::MediumRectangle(), AdPosition::BottomLeft);
    auto adaptive = network->CreateBannerView("a", AdSize::AnchoredAdaptive(720), AdPosition::BottomCenter);
    mrec->LoadAd({});
    adaptive->LoadAd({});
    rig.Step(2);
    // The list is read by index: the rectangle, created and loaded first, is expected first.
    const auto visible = network->VisibleBanners();
    ASSERT_EQ(visible.size(), 2u);
    EXPECT_EQ(visible[0].format, "mediumRectangle");
    EXPECT_EQ(visible[0].height, 250);
    EXPECT_EQ(visible[1].format, "adaptiveBanner");
    EXPECT_EQ(visible[1].width, 720);
    // A different source from the rewarded load's "source-b-2".
    EXPECT_EQ(mrec->GetResponseInfo().loadedAdSource->instanceId, "source-a-2");
}

TEST_F(AdNetworkTest, AppStateChangesAndInspectorCompleteOnTheQueue) {
    std::vector<AppState> states;
    network->OnAppStateChanged.Add([&](AppState s) { states.push_back(s); });
    // Both changes fall in one frame and must both arrive, in order, and not collapse into the
    // final state. Nothing here needs Initialize.
    network->NotifyAppPaused(true);
    network->NotifyAppPaused(false);
    bool inspected = false;
    // Turns true only if the callback runs and carries no error, so one flag covers both.
    network->OpenAdInspector([&](const std::optional<AdError>& e) { inspected = !e.has_value(); });
    rig.Frame();
    EXPECT_EQ(states, (std::vector<AppState>{AppState::Background, AppState::Foreground}));
    EXPECT_TRUE(inspected);
}

TEST_F(AdNetworkTest, AdsOutlivingTheNetworkAreInert) {
    Init();
    auto ad = LoadRewarded();
    auto view = network->CreateBannerView("b", AdSize::Banner(), AdPosition::TopRight);
    view->LoadAd({});
    ad->Show({});
    // Destroys the network while one ad is on show and a banner is loading; the test's pointers
    // keep both objects alive.
    network.reset();
    rig.Step(30);
    EXPECT_FALSE(ad->CanShow());
    ad->Show({});
    view->LoadAd({});
    view->Show();
    EXPECT_FALSE(view->IsVisible());
    // Gives anything the calls above might have scheduled time to run against the destroyed
    // network.
    rig.Step(30);
}

}  // namespace
}  // namespace engine::sdk
