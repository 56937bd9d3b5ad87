/*
 * Drives the simulated advertisement SDK through its life: initialising, loading, showing,
 * rewards, banners and clicks. Time is moved by the rig, and callbacks are not called directly but
 * wait in a queue, so a test sees them once the rig has stepped or drawn a frame. Recorder hooks
 * the callbacks of all formats and turns them into text lines, which the tests compare by content,
 * order or count. Latencies are set in the fixture, and the steps in the tests are chosen to land
 * just before or exactly on them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/sdk/AdMediation.h"
#include "tests/engine/sdk/SdkTestRig.h"

namespace engine::sdk {
namespace {

using test::SdkTestRig;

const std::string kInter = "inter-unit";
const std::string kRewarded = "rewarded-unit";

// Records every callback of every format as one line, in delivery order.
struct Recorder {
    // Lines hold every recorded event, while an event adds either an AdInfo or an error to the
    // lists below, so an index into one list does not fit the others.
    std::vector<std::string> lines;
    std::vector<AdInfo> infos;
    std::vector<MediationErrorInfo> errors;

    // The callbacks hold a pointer to this recorder, so it must not be moved or copied once
    // hooked.
    void Hook(AdMediation& sdk) {
        for (int f = 0; f < kAdFormatCount; ++f) {
            auto& cb = sdk.Callbacks(static_cast<AdFormat>(f));
            // Captured by value in the callbacks, as it lives for one turn of the loop and they
            // run much later.
            const std::string tag = AdFormatKey(static_cast<AdFormat>(f));
            cb.OnLoaded.Add(
                [this, tag](const std::string& u, const AdInfo& i) { Add(tag + " loaded " + u, i); });
            cb.OnLoadFailed.Add([this, tag](const std::string& u, const MediationErrorInfo& e) {
                errors.push_back(e);
                lines.push_back(tag + " load failed " + u + " " + MediationErrorCodeName(e.code));
            });
            cb.OnDisplayed.Add(
                [this, tag](const std::string& u, const AdInfo& i) { Add(tag + " displayed " + u, i); });
            cb.OnDisplayFailed.Add(
                [this, tag](const std::string& u, const MediationErrorInfo& e, const AdInfo&) {
                    errors.push_back(e);
                    lines.push_back(tag + " display failed " + u + " " + MediationErrorCodeName(e.code));
                });
            cb.OnClicked.Add(
                [this, tag](const std::string& u, const AdInfo& i) { Add(tag + " clicked " + u, i); });
            cb.OnHidden.Add(
                [this, tag](const std::string& u, const AdInfo& i) { Add(tag + " hidden " + u, i); });
            cb.OnRevenuePaid.Add(
                [this, tag](const std::string& u, const AdInfo& i) { Add(tag + " revenue " + u, i); });
            // Besides the unit, the line carries the reward's label and amount, so a default
            // reward reads "rewarded reward rewarded-unit reward 1".
            cb.OnRewardReceived.Add(
                [this, tag](const std::string& u, const MediationReward& r, const AdInfo& i) {
                    Add(tag + " reward " + u + " " + r.label + " " + std::to_string(r.amount), i);
                });
        }
    }
    void Add(std::string line, const AdInfo& info) {
        lines.push_back(std::move(line));
        infos.push_back(info);
    }
    // Compares whole lines, so the format, the unit and any error code must all match.
    size_t Count(const std::string& line) const { return std::count(lines.begin(), lines.end(), line); }
};

class AdMediationTest : public ::testing::Test {
protected:
    // The settings are filled in before the SDK is created, and the recorder is hooked before any
    // test can initialise it, so no callback is missed.
    AdMediationTest() {
        auto& m = rig.ctx.MutableSettings().mediation;
        m.initSeconds = 0.5f;
        m.earlyCloseSeconds = 1.0f;
        m.Format(AdFormat::Interstitial).loadSeconds = 1.5f;
        m.Format(AdFormat::Interstitial).showSeconds = 5.0f;
        m.Format(AdFormat::Interstitial).revenueUsd = 0.002;
        m.Format(AdFormat::Rewarded).loadSeconds = 2.0f;
        m.Format(AdFormat::Rewarded).showSeconds = 10.0f;
        sdk = std::make_unique<AdMediation>(rig.ctx);
        rec.Hook(*sdk);
    }
    // Steps exactly the 0.5 seconds configured as initSeconds and then requires the callback to
    // have reported success.
    void Init() {
        bool done = false;
        sdk->OnInitialized.Add([&](const MediationInitStatus& c) { done = c.initialized; });
        sdk->Initialize("key");
        rig.Step(0.5);
        ASSERT_TRUE(done);
    }
    // Two seconds cover both configured load times, 1.5 for interstitial and 2.0 for rewarded, so
    // the advertisement is ready on return unless the load failed.
    void LoadReady(AdFormat format, const std::string& unit) {
        sdk->Load(format, unit);
        rig.Step(2.0);
    }

    // Declared before the SDK, which is built on the rig's context; members are destroyed in
    // reverse order, so the context outlives it.
    SdkTestRig rig;
    std::unique_ptr<AdMediation> sdk;
    Recorder rec;
};

TEST_F(AdMediationTest, InitialisesAfterItsLatencyThroughTheQueue) {
    int calls = 0;
    sdk->OnInitialized.Add([&](const MediationInitStatus&) { ++calls; });
    sdk->Initialize("key");
    // The second call while the first is still pending must not lead to a second callback.
    sdk->Initialize("key");
    rig.Step(0.25);
    EXPECT_FALSE(sdk->IsInitialized());
    // Ticking the context moves the SDK's clock without emptying the queue. The state has
    // therefore changed while the callback is still waiting, and draining the queue delivers it.
    rig.ctx.Tick(0.25f);
    EXPECT_TRUE(sdk->IsInitialized());
    EXPECT_EQ(calls, 0) << "callbacks wait for the main-thread queue";
    rig.queue.Drain();
    EXPECT_EQ(calls, 1);
    rig.Step(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(AdMediationTest, LoadTakesItsLatencyAndReportsTheAdInformation) {
    Init();
    sdk->Load(AdFormat::Interstitial, kInter);
    // The configured latency is 1.5 seconds: nothing may arrive at 1.25, and the next 0.25
    // completes the load.
    rig.Step(1.25);
    EXPECT_FALSE(sdk->IsReady(AdFormat::Interstitial, kInter));
    EXPECT_TRUE(rec.lines.empty());
    rig.Step(0.25);
    EXPECT_TRUE(sdk->IsReady(AdFormat::Interstitial, kInter));
    ASSERT_EQ(rec.lines, std::vector<std::string>{"interstitial loaded " + kInter});
    const AdInfo& info = rec.infos.back();
    EXPECT_EQ(info.adUnitId, kInter);
    EXPECT_EQ(info.format, "INTERSTITIAL");
    EXPECT_EQ(info.networkName, "StandInNetworkA");
    EXPECT_DOUBLE_EQ(info.revenue, 0.002);
    EXPECT_FALSE(sdk->IsReady(AdFormat::Rewarded, kInter)) << "readiness is per format";
}

TEST_F(AdMediationTest, LoadFailuresNameTheirCause) {
    struct Case {
        const char* name;
        bool initialise;
        bool offline;
        bool forceNoFill;
        double fill;
        MediationErrorCode expected;
    };
    const Case cases[] = {
        {"forced no fill", true, false, true, 1.0, MediationErrorCode::NoFill},
        {"zero fill", true, false, false, 0.0, MediationErrorCode::NoFill},
        {"offline", true, true, false, 1.0, MediationErrorCode::NetworkError},
        {"not initialised", false, false, false, 1.0, MediationErrorCode::NotInitialized},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh rig and SDK for each case, so that no setting or event carries over from the one
        // before.
        SdkTestRig r;
        r.ctx.MutableSettings().mediation.Format(AdFormat::Rewarded).fill = c.fill;
        AdMediation m(r.ctx);
        Recorder events;
        events.Hook(m);
        if (c.initialise) {
            m.Initialize("key");
            r.Step(2);
        }
        // Set after initialisation has finished, so the error can come only from the load.
        r.ctx.SetOffline(c.offline);
        m.Controls(AdFormat::Rewarded).forceNoFill = c.forceNoFill;
        m.Load(AdFormat::Rewarded, kRewarded);
        r.Step(5);
        EXPECT_FALSE(m.IsReady(AdFormat::Rewarded, kRewarded));
        // The case ends here unless there is exactly one error, because the next line reads the
        // first element.
        ASSERT_EQ(events.errors.size(), 1u);
        EXPECT_EQ(events.errors[0].code, c.expected);
        EXPECT_EQ(
            events.Count("rewarded load failed " + kRewarded + " " + MediationErrorCodeName(c.expected)), 1u);
    }
}

TEST_F(AdMediationTest, PartialFillIsTheSameForTheSameSeed) {
    // Builds everything anew and returns one letter per load, F for filled and - for not, so two
    // runs can be compared as strings.
    auto run = [] {
        SdkTestRig r;
        r.ctx.MutableSettings().mediation.Format(AdFormat::Interstitial).fill = 0.5;
        AdMediation m(r.ctx);
        std::string outcomes;
        m.Interstitial().OnLoaded.Add([&](const std::string&, const AdInfo&) { outcomes += 'F'; });
        m.Interstitial().OnLoadFailed.Add(
            [&](const std::string&, const MediationErrorInfo&) { outcomes += '-'; });
        m.Initialize("key");
        r.Step(1);
        for (int i = 0; i < 40; ++i) {
            // A new unit id each time, because loading a unit that is already ready would report
            // it again without a new draw.
            m.Load(AdFormat::Interstitial, "u" + std::to_string(i));
            r.Step(2);
        }
        return outcomes;
    };
    const std::string first = run();
    EXPECT_EQ(first, run());
    // At a fill of 0.5 both outcomes must occur; otherwise two equal strings could simply mean
    // that the chance was not used.
    EXPECT_NE(first.find('F'), std::string::npos);
    EXPECT_NE(first.find('-'), std::string::npos);
}

TEST_F(AdMediationTest, RewardedVideoGrantsTheRewardThenHides) {
    Init();
    LoadReady(AdFormat::Rewarded, kRewarded);
    rec.lines.clear();
    // The advertisement is taken at the moment of the call, before any frame has run. The
    // placement given here comes back in the AdInfo of its events.
    sdk->Show(AdFormat::Rewarded, kRewarded, "menu");
    EXPECT_FALSE(sdk->IsReady(AdFormat::Rewarded, kRewarded)) << "a shown advertisement is used up";
    rig.Frame();
    EXPECT_EQ(rec.lines,
              (std::vector<std::string>{"rewarded displayed " + kRewarded, "rewarded revenue " + kRewarded}));
    EXPECT_EQ(rec.infos.back().placement, "menu");
    ASSERT_TRUE(sdk->Showing().has_value());
    EXPECT_TRUE(sdk->Showing()->rewarded);
    // The frame delivered the callbacks, but the countdown still stands at the full 10 seconds.
    // After 9.75 more, 0.25 is left and no further event has come.
    EXPECT_FLOAT_EQ(sdk->Showing()->remainingSeconds, 10.0f);
    rig.Step(9.75);
    EXPECT_FLOAT_EQ(sdk->Showing()->remainingSeconds, 0.25f);
    EXPECT_EQ(rec.lines.size(), 2u);
    rig.Step(0.25);
    EXPECT_FALSE(sdk->Showing().has_value());
    // Order matters here: the reward arrives before the hidden event, so a game that resumes on
    // hidden already knows whether to pay out.
    EXPECT_EQ(rec.lines, (std::vector<std::string>{
                             "rewarded displayed " + kRewarded, "rewarded revenue " + kRewarded,
                             "rewarded reward " + kRewarded + " reward 1", "rewarded hidden " + kRewarded}));
    // Twice the length of the video again, to show that neither the reward nor the hidden event
    // repeats.
    rig.Step(20);
    EXPECT_EQ(rec.lines.size(), 4u);
}

TEST_F(AdMediationTest, ClosingEarlyHidesWithoutTheReward) {
    Init();
    // By the early-close control and by the overlay's close button.
    for (bool byControl : {true, false}) {
        SCOPED_TRACE(byControl ? "control" : "close button");
        LoadReady(AdFormat::Rewarded, kRewarded);
        rec.lines.clear();
        sdk->Controls(AdFormat::Rewarded).closeEarly = byControl;
        sdk->Show(AdFormat::Rewarded, kRewarded);
        rig.Step(0.5);
        if (!byControl) {
            // This only marks the request; the overlay is still showing and goes away during a
            // later step.
            sdk->RequestClose();
            EXPECT_TRUE(sdk->Showing()->closeRequested);
        }
        // That makes 1.5 seconds since the show, past the 1.0 set as earlyCloseSeconds and far
        // short of the full 10.
        rig.Step(1);
        EXPECT_FALSE(sdk->Showing().has_value());
        EXPECT_EQ(rec.Count("rewarded hidden " + kRewarded), 1u);
        EXPECT_EQ(rec.Count("rewarded reward " + kRewarded + " reward 1"), 0u);
        // Runs past the point where the full video would have ended, in case the reward was merely
        // postponed.
        rig.Step(20);
        EXPECT_EQ(rec.Count("rewarded reward " + kRewarded + " reward 1"), 0u);
        // The control stays on until it is cleared, and left on it would close the next round in
        // place of the button.
        sdk->Controls(AdFormat::Rewarded).closeEarly = false;
    }
}

TEST_F(AdMediationTest, DisplayFailures) {
    Init();
    // Nothing has been loaded, so the request fails with its own code, AdNotReady, rather than
    // DisplayFailed.
    sdk->Show(AdFormat::Interstitial, kInter);
    rig.Frame();
    EXPECT_EQ(rec.lines, std::vector<std::string>{"interstitial display failed " + kInter + " AdNotReady"});

    LoadReady(AdFormat::Interstitial, kInter);
    rec.lines.clear();
    sdk->Controls(AdFormat::Interstitial).failDisplay = true;
    sdk->Show(AdFormat::Interstitial, kInter);
    // Longer than the 5 seconds of a show, so a displayed or hidden event following the failure
    // would be caught as an extra line.
    rig.Step(10);
    EXPECT_EQ(rec.lines,
              std::vector<std::string>{"interstitial display failed " + kInter + " DisplayFailed"});
    EXPECT_FALSE(sdk->IsReady(AdFormat::Interstitial, kInter)) << "the failed advertisement is used up";
    EXPECT_FALSE(sdk->Showing().has_value());
}

TEST_F(AdMediationTest, OneFullScreenAdvertisementAtATime) {
    Init();
    LoadReady(AdFormat::Interstitial, kInter);
    LoadReady(AdFormat::Rewarded, kRewarded);
    sdk->Show(AdFormat::Interstitial, kInter);
    // The second request is refused and not queued up. Unlike a failed display, the refusal does
    // not use up the loaded advertisement.
    sdk->Show(AdFormat::Rewarded, kRewarded);
    rig.Frame();
    EXPECT_EQ(rec.Count("rewarded display failed " + kRewarded + " AlreadyShowing"), 1u);
    EXPECT_TRUE(sdk->IsReady(AdFormat::Rewarded, kRewarded)) << "the refused advertisement stays ready";
    EXPECT_EQ(sdk->Showing()->format, "INTERSTITIAL");
    // The interstitial runs its full 5 seconds and closes by itself; this format gives no reward
    // even when watched to the end.
    rig.Step(5);
    EXPECT_EQ(rec.Count("interstitial hidden " + kInter), 1u);
    EXPECT_EQ(rec.Count("interstitial reward " + kInter + " reward 1"), 0u);
}

TEST_F(AdMediationTest, LoadingAReadyAdvertisementReportsItLoadedAgain) {
    Init();
    LoadReady(AdFormat::Rewarded, kRewarded);
    const std::string creative = rec.infos.back().creativeId;
    sdk->Load(AdFormat::Rewarded, kRewarded);
    sdk->Load(AdFormat::Rewarded, kRewarded);
    // No load latency passes here: one event from the first load and two repeats make three. The
    // unchanged creative id shows that the same advertisement was kept.
    rig.Frame();
    EXPECT_EQ(rec.Count("rewarded loaded " + kRewarded), 3u);
    EXPECT_EQ(rec.infos.back().creativeId, creative);
}

TEST_F(AdMediationTest, BannerShownBeforeCreationAppearsOnceLoadedAndPaysPerRefresh) {
    auto& banner = rig.ctx.MutableSettings().mediation.Format(AdFormat::Banner);
    banner.loadSeconds = 1.0f;
    banner.refreshSeconds = 30.0f;
    // The view does not exist yet and the SDK is not initialised, but the wish to show it is
    // remembered by unit id and applied after CreateView.
    sdk->ShowView("right");
    Init();
    sdk->CreateView(AdFormat::Banner, "right", AdPosition::TopRight);
    sdk->CreateView(AdFormat::MRec, "mrec", AdPosition::BottomLeft);
    EXPECT_TRUE(sdk->VisibleBanners().empty());
    rig.Step(1);
    ASSERT_EQ(sdk->VisibleBanners().size(), 1u);
    const VisibleBanner shown = sdk->VisibleBanners()[0];
    EXPECT_EQ(shown.adUnitId, "right");
    EXPECT_EQ(shown.position, AdPosition::TopRight);
    EXPECT_EQ(rec.Count("banner loaded right"), 1u);
    EXPECT_EQ(rec.Count("mrec loaded mrec"), 1u);
    // A banner earns when it is shown, not when it is loaded: the medium rectangle has loaded as
    // well but has no revenue line.
    EXPECT_EQ(rec.Count("banner revenue right"), 1u);
    // Passes one refresh at 30 seconds but not a second one, so loads and payments each go from 1
    // to 2.
    rig.Step(31);
    EXPECT_EQ(rec.Count("banner loaded right"), 2u);
    EXPECT_EQ(rec.Count("banner revenue right"), 2u);
    EXPECT_EQ(rec.Count("mrec revenue mrec"), 0u) << "a medium rectangle never shown never pays";

    sdk->HideView("right");
    // Long enough for four refreshes, none of which may pay while the banner is hidden. Showing it
    // again pays at once, on the next frame, which is the third payment.
    rig.Step(120);
    EXPECT_TRUE(sdk->VisibleBanners().empty());
    EXPECT_EQ(rec.Count("banner revenue right"), 2u);
    sdk->ShowView("right");
    rig.Frame();
    EXPECT_EQ(rec.Count("banner revenue right"), 3u);
    sdk->DestroyView("right");
    // A destroyed view leaves no refresh timer behind, so the count stays at 3.
    rig.Step(120);
    EXPECT_TRUE(sdk->VisibleBanners().empty());
    EXPECT_EQ(rec.Count("banner revenue right"), 3u);
}

TEST_F(AdMediationTest, ClicksReachTheFormatsCallbacks) {
    Init();
    sdk->CreateView(AdFormat::Banner, "b", AdPosition::TopLeft);
    sdk->ShowView("b");
    LoadReady(AdFormat::Interstitial, kInter);
    sdk->Show(AdFormat::Interstitial, kInter);
    // Clicks whatever full-screen advertisement is showing and so takes no unit id, while the
    // banner is picked by its id. Both events wait for the next frame.
    sdk->ClickShowing();
    sdk->ClickBanner("b");
    rig.Frame();
    EXPECT_EQ(rec.Count("interstitial clicked " + kInter), 1u);
    EXPECT_EQ(rec.Count("banner clicked b"), 1u);
}

TEST_F(AdMediationTest, QueuedCallbacksOfADestroyedSdkAreDropped) {
    Init();
    sdk->Load(AdFormat::Interstitial, kInter);
    // Passes the load time of 1.5 seconds without draining, which leaves the loaded callback in
    // the queue while the SDK is destroyed.
    rig.ctx.Tick(2.0f);
    EXPECT_EQ(rig.queue.Pending(), 1u);
    sdk.reset();
    // The entry outlives the SDK that queued it, so draining must skip it instead of calling into
    // a destroyed object.
    rig.queue.Drain();
    rig.Step(10);
    EXPECT_TRUE(rec.lines.empty());
}

}  // namespace
}  // namespace engine::sdk
