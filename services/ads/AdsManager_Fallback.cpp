/*
 * Serves advertisements from a second network when the mediation wrapper has none ready, and
 * offers further formats to scenes. OnStart settles the unit identifiers and initializes the
 * network; its completion starts a routine that requests the banner, the interstitial and the
 * rewarded video one after another. Full-screen loads share LoadFullScreen, which stores the
 * arriving advertisement in a member and hooks its events; the show methods use what that member
 * holds and request a new one when it is missing or spent. Network answers can come after this
 * object is gone, so the load and main-thread callbacks hold a Ref and test it before use.
 */
#include "services/ads/AdsManager_Fallback.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/SdkModule.h"
#include "engine/time/Time.h"
#include "services/analytics/AttributionCallScript.h"
#include "services/economy/GlobalData.h"

using engine::Log;
using engine::Ref;
using engine::SdkModule;
using engine::WaitSeconds;
using namespace engine::sdk;

namespace {

// What one full-screen format writes as its status.
struct FormatTexts {
    // This text and failedToShow are beginnings to which the error message is appended, hence
    // their trailing space; the other texts, apart from `paid`, are printed as they stand.
    const char* failedWithError;
    const char* failed;
    const char* loaded;
    const char* opening;
    const char* closed;
    const char* impression;
    const char* click;
    const char* failedToShow;
    const char* paid;
};

// The texts are matched to the fields by position and share one type, so a swapped pair would
// still compile. The tables live for the whole program, which lets the event handlers keep
// pointers and references to them.
constexpr FormatTexts kInterstitialTexts{"Interstitial ad failed to load with error: ",
                                         "Interstitial ad failed to load.",
                                         "Interstitial ad loaded.",
                                         "Interstitial ad opening.",
                                         "Interstitial ad closed.",
                                         "Interstitial ad recorded an impression.",
                                         "Interstitial ad recorded a click.",
                                         "Interstitial ad failed to show with error: ",
                                         "Interstitial ad received a paid event."};
constexpr FormatTexts kRewardedTexts{"Rewarded ad failed to load with error: ",
                                     "Rewarded ad failed to load.",
                                     "Rewarded ad loaded.",
                                     "Rewarded ad opening.",
                                     "Rewarded ad closed.",
                                     "Rewarded ad recorded an impression.",
                                     "Rewarded ad recorded a click.",
                                     "Rewarded ad failed to show with error: ",
                                     "Rewarded ad received a paid event."};
constexpr FormatTexts kAppOpenTexts{"App open ad failed to load with error: ",
                                    "App open ad failed to load.",
                                    "App Open ad loaded. Please background the app and return.",
                                    "App open ad opened.",
                                    "App open ad closed.",
                                    "App open ad recorded an impression.",
                                    "App open ad recorded a click.",
                                    "App open ad failed to show with error: ",
                                    "App open ad received a paid event."};
constexpr FormatTexts kRewardedInterTexts{"Rewarded interstitial ad failed to load with error: ",
                                          "Rewarded interstitial ad failed to load.",
                                          "Rewarded interstitial ad loaded.",
                                          "Rewarded interstitial ad opening.",
                                          "Rewarded interstitial ad closed.",
                                          "Rewarded interstitial ad recorded an impression.",
                                          "Rewarded interstitial ad recorded a click.",
                                          "Rewarded interstitial ad failed to show with error: ",
                                          "Rewarded interstitial ad received a paid event."};

bool AdsDisabled() {
    return GlobalData::AdsDisabled() != 0;
}

// Fills only an empty field, so a unit set in the scene wins over the settings.
void TakeUnit(std::string& field, const AdNetworkSettings& settings, const char* name) {
    if (!field.empty()) return;
    auto found = settings.adUnits.find(name);
    if (found != settings.adUnits.end()) field = found->second;
}

// Overwrites whatever the field holds, unlike TakeUnit, but leaves it alone when the network lists
// no test unit under that name.
void TakeTestUnit(std::string& field, const std::map<std::string, std::string>& units, const char* name) {
    auto found = units.find(name);
    if (found != units.end()) field = found->second;
}

// Loads the kind through `load` and, on success, keeps the ad in `slot` and hooks its status texts.
template <class T, class LoadFn, class HookFn>
void LoadFullScreen(AdsManager_Fallback& self, const FormatTexts& texts, LoadFn load,
                    std::shared_ptr<T> AdsManager_Fallback::*slot, HookFn hook) {
    // The answer may arrive after the object has been destroyed. A Ref can be tested for that,
    // where a plain pointer could not.
    Ref<AdsManager_Fallback> owner(&self);
    load([owner, &texts, slot, hook](std::shared_ptr<T> ad, const std::optional<AdError>& error) {
        AdsManager_Fallback* me = owner.get();
        if (!me) return;
        // An error comes first because it carries a message; a null advertisement without an error
        // is reported separately. Both leave the slot untouched, so an advertisement kept from an
        // earlier load remains there.
        if (error) {
            me->PrintStatus(texts.failedWithError + error->GetMessage());
            return;
        }
        if (!ad) {
            me->PrintStatus(texts.failed);
            return;
        }
        me->PrintStatus(texts.loaded);
        // `slot` is a pointer to member, which lets one function serve each format. The assignment
        // lets go of the slot's previous advertisement, and the slot is filled before the hook
        // runs.
        me->*slot = ad;
        hook(*me, *ad);
    });
}

}  // namespace

void AdsManager_Fallback::Reflect(engine::TypeBuilder<AdsManager_Fallback>& r) {
    r.Field("testAds", &AdsManager_Fallback::testAds);
    r.Field("appID", &AdsManager_Fallback::appID);
    r.Field("appOpenID", &AdsManager_Fallback::appOpenID);
    r.Field("bannerID_simple", &AdsManager_Fallback::bannerID_simple);
    r.Field("bannerID_MedRec", &AdsManager_Fallback::bannerID_MedRec);
    r.Field("bannerID_Adoptive", &AdsManager_Fallback::bannerID_Adoptive);
    r.Field("interstitialIDs", &AdsManager_Fallback::interstitialIDs);
    r.Field("rewardedID_Video", &AdsManager_Fallback::rewardedID_Video);
    r.Field("rewardedID_Inter", &AdsManager_Fallback::rewardedID_Inter);
    r.Field("printLogs", &AdsManager_Fallback::printLogs);
    r.Method("ShowInterstitial", &AdsManager_Fallback::ShowInterstitial);
    r.Method("ShowAppOpenAd", &AdsManager_Fallback::ShowAppOpenAd);
    r.Method("LoadMRecBanner", &AdsManager_Fallback::LoadMRecBanner);
    r.Method("LoadAdoptiveBanner", &AdsManager_Fallback::LoadAdoptiveBanner);
    r.Method("ShowAdoptiveBanner", &AdsManager_Fallback::ShowAdoptiveBanner);
    r.Method("HideAdoptiveBanner", &AdsManager_Fallback::HideAdoptiveBanner);
    r.Method("LoadRI", &AdsManager_Fallback::LoadRI);
    r.Method("ShowAppOpenAd_withDelay", &AdsManager_Fallback::ShowAppOpenAd_withDelay);
    r.Method("SubscribeState", &AdsManager_Fallback::SubscribeState);
    r.Method("OpenAdInspector", &AdsManager_Fallback::OpenAdInspector);
}

AdNetwork& AdsManager_Fallback::Network() const {
    return SdkModule::Get().Network();
}

// Lines that must not depend on printLogs call Log::Info directly instead of this method.
void AdsManager_Fallback::PrintStatus(const std::string& text) const {
    if (printLogs) Log::Info(text);
}

void AdsManager_Fallback::OnStart() {
    // The first instance to start keeps the role as long as it exists, in contrast to Ads, where
    // the last one takes over.
    if (!ins) ins = this;
    // The units must be settled before Initialize, since its completion leads straight to the
    // first loads.
    ResolveUnits();
    Network().SetAppPauseOnBackground(true);
    Ref<AdsManager_Fallback> self(this);
    Network().Initialize([self](const NetworkInitStatus&) {
        if (self) self->OnInitializationComplete();
    });
    engine::Time::SetKeepScreenAwake(true);
}

void AdsManager_Fallback::ResolveUnits() {
    const AdNetworkSettings& settings = SdkModule::Get().Context().Settings().adNetwork;
    // Test units go in first and overwrite the fields; the settings then fill only what is still
    // empty. With testAds on, a field the test list does not cover keeps its scene value, or takes
    // the setting if it has none. With testAds off, only the second step runs.
    if (testAds) {
        const auto& units = Network().TestAdUnits();
        TakeTestUnit(appOpenID, units, "appOpen");
        // All three banner fields share the network's single banner test unit.
        TakeTestUnit(bannerID_simple, units, "banner");
        TakeTestUnit(bannerID_MedRec, units, "banner");
        TakeTestUnit(bannerID_Adoptive, units, "banner");
        TakeTestUnit(interstitialIDs, units, "interstitial");
        TakeTestUnit(rewardedID_Video, units, "rewardedVideo");
        TakeTestUnit(rewardedID_Inter, units, "rewardedInterstitial");
    }
    TakeUnit(appOpenID, settings, "appOpen");
    TakeUnit(bannerID_simple, settings, "bannerSimple");
    TakeUnit(bannerID_MedRec, settings, "bannerMedRec");
    // The settings key is spelled "bannerAdaptive" although the field says Adoptive; the lookup
    // needs the key exactly as the settings spell it.
    TakeUnit(bannerID_Adoptive, settings, "bannerAdaptive");
    TakeUnit(interstitialIDs, settings, "interstitial");
    TakeUnit(rewardedID_Video, settings, "rewardedVideo");
    TakeUnit(rewardedID_Inter, settings, "rewardedInterstitial");
}

void AdsManager_Fallback::OnInitializationComplete() {
    PrintStatus("Initialization complete.");
    Ref<AdsManager_Fallback> self(this);
    // The routine is started from the main thread, wherever the completion was reported. By the
    // time the queued call runs the object may be gone or inactive, so both are tested there and
    // not before queueing.
    Network().RunOnMainThread([self] {
        AdsManager_Fallback* me = self.get();
        if (!me || !me->gameObject()->activeInHierarchy()) return;
        // A repeated completion replaces the running sequence instead of starting a second one
        // that would request everything twice.
        me->StopRoutine(me->adLoad_Cor);
        me->adLoad_Cor = me->StartRoutine(me->LoadAdsRoutine());
    });
}

// Spreads the first requests out: the banner at 0 s, the interstitial at 0.15 s, the rewarded
// video at 5.15 s. Disabling the object at 2 s cancels the last step; ShowRVideo then makes that
// request when it finds no video.
engine::Routine AdsManager_Fallback::LoadAdsRoutine() {
    LoadBannerAds();
    co_await WaitSeconds{0.15f};
    LoadInterstitialAds();
    co_await WaitSeconds{5.0f};
    LoadRV();
}

// Stops the pending steps only. Loads already handed to the network still finish and fill their
// slots.
void AdsManager_Fallback::OnDisable() {
    StopRoutine(adLoad_Cor);
    StopRoutine(appOpenDelay_Cor);
}

// Logs and nothing more. Showing on return to the app goes through OnAppStateChanged, once
// SubscribeState has been called.
void AdsManager_Fallback::OnPause(bool paused) {
    Log::Info("calling appopen in onAppPause");
    Log::Info(paused ? "appopen in pause func" : "appopen in resume func");
}

// --- Serving the wrapper -------------------------------------------------------------------------

void AdsManager_Fallback::ShowInterstitial() {
    if (AdsDisabled()) return;
    if (interstitialAds && interstitialAds->CanShow() && !isAdTimeComplete) {
        interstitialAds->Show();
        isAdTimeComplete = true;
        Log::Info("Showing interstitial number:");
        // The replacement is requested a little later, by WaitForLoad, and not in the same frame
        // as the show.
        StartRoutine(WaitForLoad());
        return;
    }
    // Nothing is shown on this path: the call only queues a new load, and the caller gets no word
    // of it.
    Ref<AdsManager_Fallback> self(this);
    Network().RunOnMainThread([self] {
        if (self) self->LoadInterstitialAds();
    });
    Log::Info("Show_Interstitial");
}

engine::Routine AdsManager_Fallback::WaitForLoad() {
    co_await WaitSeconds{0.75f};
    Ref<AdsManager_Fallback> self(this);
    Network().RunOnMainThread([self] {
        if (self) self->LoadInterstitialAds();
    });
}

// A kept video that was already shown (closed before its reward) counts as none, so it is replaced
// instead of blocking every later request. Each shown video pays the request that showed it: a later
// request while it plays cannot take its reward. With no video, or one that fails to show, the
// failure action runs so the caller can tell the player.
void AdsManager_Fallback::ShowRVideo(std::function<void()> onSuccess, std::function<void()> onFail) {
    // The load is requested before the failure action runs, so a replacement is on its way
    // whatever the action does. Either action may be empty, which is why each is tested before its
    // call.
    if (!(rewardedAd && rewardedAd->CanShow())) {
        PrintStatus("Rewarded ad is not ready yet.");
        LoadRV();
        if (onFail) onFail();
        return;
    }
    // Copied, not moved, because the originals are moved into the outcome below.
    success = onSuccess;
    fail = onFail;
    // Shared by this show's two outcomes, so at most one of them runs.
    struct Outcome {
        std::function<void()> success;
        std::function<void()> fail;
    };
    // Both handlers hold the same object, so whichever runs first empties it for the other. It
    // belongs to this one show, whereas the members above are overwritten by the next request.
    auto outcome = std::make_shared<Outcome>(Outcome{std::move(onSuccess), std::move(onFail)});
    Ref<AdsManager_Fallback> self(this);
    // Added before Show so that a failure reported during that call is caught as well.
    // HookFullScreen has already put its own handler on this event, which prints the status text.
    rewardedAd->OnFailedToShow.Add(*this, [self, outcome](const AdError&) {
        // The action is taken out before it is called, so a second event finds nothing to run,
        // even if the action itself asks for another video.
        auto action = std::exchange(outcome->fail, nullptr);
        outcome->success = nullptr;
        if (self) self->LoadRV();
        if (action) action();
    });
    rewardedAd->Show([self, outcome](const Reward&) {
        AdsManager_Fallback* me = self.get();
        if (!me) return;
        auto action = std::exchange(outcome->success, nullptr);
        outcome->fail = nullptr;
        me->success = nullptr;
        if (action) action();
        // The action may have destroyed this object, so the Ref is tested again and the plain
        // pointer is no longer used.
        if (self) self->LoadRV();
    });
}

// Needs a loaded advertisement that can still be shown and has not expired. The limit is
// exclusive: one loaded at time 100 is usable until just before 100 + kAppOpenLifetimeSeconds. The
// load time and Now() must therefore come from the same clock.
bool AdsManager_Fallback::AppOpenUsable() const {
    return appOpenAd && appOpenAd->CanShow() && SdkModule::Get().Context().Now() < appOpenExpiry_;
}

void AdsManager_Fallback::ShowAppOpenAd() {
    if (AdsDisabled()) return;
    try {
        if (AppOpenUsable()) {
            appOpenAd->Show();
            // The unit identifier is a setting and stays out of the log.
            Log::Info("Showing OpenAd number:with ID: ");
            return;
        }
        // Without a usable advertisement a new one is requested for next time, and an interstitial
        // is tried in its place now. After a successful show nothing is loaded; a later call that
        // finds the old one spent gets here and requests the next.
        LoadAppOpen();
        ShowInterstitial();
    } catch (const std::exception& e) {
        Log::Info(std::string("Exception in ShowAppOpenAd: ") + e.what());
    }
}

// The size serves only to pick the view. Other sizes, such as the adaptive one, have no effect
// here; HideAdoptiveBanner covers that. The view is kept, so it can be shown again.
void AdsManager_Fallback::HideBanner(const AdSize& size) {
    if (size.type == AdSize::Type::Standard) {
        if (bannerView_Simple) bannerView_Simple->Hide();
    } else if (size.type == AdSize::Type::MediumRectangle) {
        if (bannerView_MidRec) {
            bannerView_MidRec->Hide();
            PrintStatus("Hide MRec banner called");
        }
    }
}

// --- Loads ---------------------------------------------------------------------------------------

void AdsManager_Fallback::ReportPaid(const AdValue& value, const std::string& message, AdType type,
                                     int number, bool log) {
    const std::string text =
        message + " (currency: " + value.currencyCode + ", value: " + std::to_string(value.valueMicros);
    // Attribution is told whatever `log` and printLogs say; those two affect the status line only.
    if (AttributionCallScript::instance)
        AttributionCallScript::instance->HandleAdPaidEvent(value, type, number);
    if (log) PrintStatus(text);
}

// Called for each newly loaded advertisement, so the handlers are added once per advertisement.
// Any type other than Interstitial and Reward gets the app-open texts, so a further format needs
// its own branch here.
void AdsManager_Fallback::HookFullScreen(FullScreenAd& ad, AdType type, int number) {
    const FormatTexts* texts = type == AdType::Interstitial ? &kInterstitialTexts
                               : type == AdType::Reward     ? &kRewardedTexts
                                                            : &kAppOpenTexts;
    ad.OnShown.Add(*this, [this, texts] { PrintStatus(texts->opening); });
    ad.OnDismissed.Add(*this, [this, texts] { PrintStatus(texts->closed); });
    ad.OnImpression.Add(*this, [this, texts] { PrintStatus(texts->impression); });
    ad.OnClicked.Add(*this, [this, texts] { PrintStatus(texts->click); });
    ad.OnFailedToShow.Add(
        *this, [this, texts](const AdError& e) { PrintStatus(texts->failedToShow + e.GetMessage()); });
    // The type and number are fixed at load time and passed unchanged to attribution: 3 for
    // interstitials, 1 for rewarded videos, 2 for app-open advertisements.
    ad.OnPaid.Add(*this, [this, texts, type, number](const AdValue& v) {
        ReportPaid(v, texts->paid, type, number, true);
    });
}

void AdsManager_Fallback::LoadBannerAds() {
    if (AdsDisabled()) return;
    // An exception from the network ends here without a message, so LoadAdsRoutine goes on to the
    // interstitial and the rewarded video even if the banner fails.
    try {
        // The old view is destroyed first, so repeated calls leave one simple banner, not a stack
        // of them.
        if (bannerView_Simple) bannerView_Simple->Destroy();
        bannerView_Simple =
            Network().CreateBannerView(bannerID_simple, AdSize::Banner(), AdPosition::TopRight);
        bannerView_Simple->OnPaid.Add(*this, [this](const AdValue& v) {
            ReportPaid(v, "Banner ad received a paid event.", AdType::Banner, 5, false);
        });
        bannerView_Simple->LoadAd(AdRequest{});
    } catch (const std::exception&) {
    }
}

void AdsManager_Fallback::LoadInterstitialAds() {
    PrintStatus("Requesting Interstitial ad.");
    // The lambda holds its own copy of the identifier and needs nothing from this object.
    // LoadFullScreen calls it at once and passes in the shared completion handler as `done`.
    const std::string unit = interstitialIDs;
    LoadFullScreen<InterstitialAd>(
        *this, kInterstitialTexts,
        [unit](auto done) {
            SdkModule::Get().Network().LoadInterstitialAd(unit, AdRequest{}, std::move(done));
        },
        &AdsManager_Fallback::interstitialAds,
        [](AdsManager_Fallback& me, FullScreenAd& ad) { me.HookFullScreen(ad, AdType::Interstitial, 3); });
}

// Requested at start-up, when no video is ready, after a failed show and after a paid reward.
// There is no ads-disabled check, as rewarded videos stay available to players who have turned
// advertisements off.
void AdsManager_Fallback::LoadRV() {
    PrintStatus("Requesting Rewarded ad.");
    const std::string unit = rewardedID_Video;
    LoadFullScreen<RewardedAd>(
        *this, kRewardedTexts,
        [unit](auto done) { SdkModule::Get().Network().LoadRewardedAd(unit, AdRequest{}, std::move(done)); },
        &AdsManager_Fallback::rewardedAd,
        [](AdsManager_Fallback& me, FullScreenAd& ad) { me.HookFullScreen(ad, AdType::Reward, 1); });
}

void AdsManager_Fallback::LoadAppOpen() {
    PrintStatus("Requesting App Open ad.");
    if (appOpenAd) {
        // The old advertisement goes before the new one is requested, so AppOpenUsable is false
        // until the load succeeds. The other full-screen loads keep the old one in its slot until
        // a new one replaces it.
        appOpenAd->Destroy();
        appOpenAd = nullptr;
    } else {
        PrintStatus("No AppOpen is available to destroy");
    }
    const std::string unit = appOpenID;
    LoadFullScreen<AppOpenAd>(
        *this, kAppOpenTexts,
        [unit](auto done) { SdkModule::Get().Network().LoadAppOpenAd(unit, AdRequest{}, std::move(done)); },
        &AdsManager_Fallback::appOpenAd,
        [](AdsManager_Fallback& me, FullScreenAd& ad) {
            // The expiry is set in the same callback that fills the slot, so it always belongs to
            // the advertisement being kept.
            me.appOpenExpiry_ = ad.LoadTime() + kAppOpenLifetimeSeconds;
            me.HookFullScreen(ad, AdType::AppOpen, 2);
        });
}

// --- Offered to scenes ---------------------------------------------------------------------------

void AdsManager_Fallback::ShowBanner(const AdSize& size) {
    try {
        if (size.type == AdSize::Type::Standard) {
            if (!bannerView_Simple) return;
            bannerView_Simple->Show();
            LoadBannerAds();
            Log::Info("Showing simple banner number:");
        } else if (size.type == AdSize::Type::MediumRectangle) {
            if (bannerView_MidRec) {
                bannerView_MidRec->Show();
                PrintStatus("Showing MRec banner number:1");
            } else {
                PrintStatus("NO MRec banner is available to show");
                // This call shows nothing: LoadMRecBanner leaves the new view hidden, and it takes
                // another ShowBanner to bring it up.
                LoadMRecBanner();
            }
        }
    } catch (const std::exception&) {
    }
}

void AdsManager_Fallback::LoadMRecBanner() {
    if (AdsDisabled()) return;
    PrintStatus("Requesting Banner ad.");
    if (bannerView_MidRec) bannerView_MidRec->Destroy();
    bannerView_MidRec =
        Network().CreateBannerView(bannerID_MedRec, AdSize::MediumRectangle(), AdPosition::BottomLeft);
    // The handlers are added before LoadAd, so no event of this load can be missed.
    BannerView& view = *bannerView_MidRec;
    view.OnLoaded.Add(*this, [this] { PrintStatus("MRec Banner ad loaded."); });
    view.OnLoadFailed.Add(*this, [this](const AdError& e) {
        PrintStatus("MRec Banner ad failed to load with error: " + e.GetMessage());
    });
    view.OnImpression.Add(*this, [this] { PrintStatus("MRec Banner ad recorded an impression."); });
    view.OnClicked.Add(*this, [this] { PrintStatus("MRec Banner ad recorded a click."); });
    view.OnOpened.Add(*this, [this] { PrintStatus("MRec Banner ad opening."); });
    view.OnClosed.Add(*this, [this] { PrintStatus("MRec Banner ad closed."); });
    view.OnPaid.Add(*this, [this](const AdValue& v) {
        // Reported under its own type and number 0, apart from the simple banner, and also
        // printed.
        ReportPaid(v, "MRec Banner ad received a paid event.", AdType::RectBanner, 0, true);
    });
    view.LoadAd(AdRequest{});
    // Hidden straight after the request, so the rectangle loads in the background and appears only
    // when ShowBanner asks for it.
    view.Hide();
}

void AdsManager_Fallback::DestroyBanner(const AdSize& size) {
    if (size.type == AdSize::Type::Standard) {
        if (bannerView_Simple)
            bannerView_Simple->Hide();
        else
            PrintStatus("No Simple Banner to destroy here");
    } else if (size.type == AdSize::Type::MediumRectangle) {
        if (bannerView_MidRec) {
            bannerView_MidRec->Destroy();
            // The pointer must be cleared: ShowBanner and HideBanner take a non-null pointer for a
            // live view, and LoadMRecBanner would otherwise destroy this one a second time.
            bannerView_MidRec = nullptr;
        } else {
            PrintStatus("No MRec Banner to destroy here");
        }
    }
}

void AdsManager_Fallback::LoadAdoptiveBanner() {
    if (AdsDisabled()) return;
    if (bannerView_adoptive) bannerView_adoptive->Destroy();
    // The view is sized for a width of 320 and, unlike the rectangle, is not hidden after the
    // request. That is why ShowAdoptiveBanner can simply call this method when no view exists yet.
    bannerView_adoptive = Network().CreateBannerView(bannerID_Adoptive, AdSize::AnchoredAdaptive(320),
                                                     AdPosition::BottomCenter);
    BannerView& view = *bannerView_adoptive;
    view.OnLoaded.Add(*this, [this] { PrintStatus("Adaptive banner ad loaded."); });
    view.OnLoadFailed.Add(*this, [this](const AdError& e) {
        PrintStatus("Adaptive banner ad failed to load with error: " + e.GetMessage());
    });
    view.OnPaid.Add(*this, [this](const AdValue& v) {
        PrintStatus("Adaptive banner ad received a paid event. (currency: " + v.currencyCode +
                    ", value: " + std::to_string(v.valueMicros));
    });
    view.LoadAd(AdRequest{});
}

void AdsManager_Fallback::ShowAdoptiveBanner() {
    if (AdsDisabled()) return;
    if (bannerView_adoptive)
        bannerView_adoptive->Show();
    else
        LoadAdoptiveBanner();
}

// Not gated by the ads-disabled flag, so a banner that is up when the flag changes can still be
// removed.
void AdsManager_Fallback::HideAdoptiveBanner() {
    if (bannerView_adoptive) bannerView_adoptive->Hide();
}

// Hooks only the paid event, on top of the load texts that LoadFullScreen prints; HookFullScreen
// is not used for this format.
void AdsManager_Fallback::LoadRI() {
    PrintStatus("Requesting Rewarded interstitial ad.");
    const std::string unit = rewardedID_Inter;
    LoadFullScreen<RewardedInterstitialAd>(
        *this, kRewardedInterTexts,
        [unit](auto done) {
            SdkModule::Get().Network().LoadRewardedInterstitialAd(unit, AdRequest{}, std::move(done));
        },
        &AdsManager_Fallback::rewardedInterAd,
        [](AdsManager_Fallback& me, FullScreenAd& ad) {
            ad.OnPaid.Add(me, [&me](const AdValue& v) {
                me.PrintStatus(std::string(kRewardedInterTexts.paid) + " (currency: " + v.currencyCode +
                               ", value: " + std::to_string(v.valueMicros));
            });
        });
}

void AdsManager_Fallback::ShowRInter(UserReward::RewardType rewardType) {
    // Written before the show so that the choice is in place when the reward arrives. It is also
    // written when no advertisement is ready and only a load follows.
    UserReward::rewardType = rewardType;
    if (rewardedInterAd && rewardedInterAd->CanShow()) {
        Ref<AdsManager_Fallback> self(this);
        // The callback's one task is to request the next advertisement.
        rewardedInterAd->Show([self](const Reward&) {
            if (self) self->LoadRI();
        });
        return;
    }
    PrintStatus("Rewarded interstitial ad is not ready yet.");
    LoadRI();
}

void AdsManager_Fallback::ShowAppOpenAd_withDelay(float delay) {
    // A new request replaces a waiting one, so calls in quick succession lead to a single show,
    // timed from the last call. Disabling the object cancels it too.
    StopRoutine(appOpenDelay_Cor);
    appOpenDelay_Cor = StartRoutine(AppOpenDelayRoutine(delay));
}

engine::Routine AdsManager_Fallback::AppOpenDelayRoutine(float delay) {
    co_await WaitSeconds{delay};
    // The flag and the expiry are checked at the end of the delay, so an advertisement that
    // expires while waiting is not shown.
    ShowAppOpenAd();
}

// Nothing in this class calls it at start-up; a scene has to. Call it once: each call adds another
// listener, and each listener would ask for an app-open advertisement on every return to the
// foreground.
void AdsManager_Fallback::SubscribeState() {
    Network().OnAppStateChanged.Add(*this, [this](AppState state) { OnAppStateChanged(state); });
}

void AdsManager_Fallback::OnAppStateChanged(AppState state) {
    PrintStatus(std::string("App State is ") + (state == AppState::Foreground ? "Foreground" : "Background"));
    // Going to the background is only logged; coming back leads to a show.
    if (state != AppState::Foreground) return;
    Ref<AdsManager_Fallback> self(this);
    // The show is queued for the main thread, wherever the state change was reported, and the
    // object is tested again when its turn comes.
    Network().RunOnMainThread([self] {
        if (self) self->ShowAppOpenAd();
    });
}

void AdsManager_Fallback::OpenAdInspector() {
    PrintStatus("Opening Ad inspector.");
    Ref<AdsManager_Fallback> self(this);
    Network().OpenAdInspector([self](const std::optional<AdError>& error) {
        if (!self) return;
        // An empty optional means that the inspector opened.
        if (error)
            self->PrintStatus("Ad inspector failed to open with error: " + error->GetMessage());
        else
            self->PrintStatus("Ad inspector opened successfully.");
    });
}

HC_REGISTER_TYPE(AdsManager_Fallback, engine::Behaviour)
