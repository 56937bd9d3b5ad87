/*
 * Routes advertising requests to the mediation SDK and, when that has no full-screen advertisement
 * ready, to AdsManager_Fallback. OnStart fills in the unit identifiers and starts the SDK; once it
 * reports back, the app-open events are hooked and the banner and rectangle views are created.
 * Interstitials and rewarded videos need their own Initialize call, which hooks the SDK callbacks
 * and requests the first load; after that the callbacks request each next one. Two timers advanced
 * in OnUpdate space out interstitials and app-open advertisements. The ads-disabled flag is read
 * afresh at each gated call, so a change takes effect without a restart.
 */
#include "services/ads/Ads.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/object/Objects.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/SdkModule.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "framework/flow/KvSplash.h"
#include "services/ads/AdsManager_Fallback.h"
#include "services/ads/AppOpenManager.h"
#include "services/analytics/AttributionCallScript.h"
#include "services/economy/GlobalData.h"
#include "services/remoteconfig/RemoteConfigHandler.h"

using engine::Log;
using engine::Ref;
using engine::SdkModule;
using engine::sdk::AdFormat;
using engine::sdk::AdInfo;
using engine::sdk::AdPosition;
using engine::sdk::MediationErrorCodeName;
using engine::sdk::MediationErrorInfo;
using engine::sdk::MediationReward;

namespace {

// Unset defaults in the class begin with this prefix. A new default must do so too, or TakeSetting
// would keep it as if it were a real identifier.
constexpr const char* kPlaceholderPrefix = "ENTER_";

bool AdsDisabled() {
    return GlobalData::AdsDisabled() != 0;
}

// A value set in the scene wins over the setting. rfind with position 0 can match only at the very
// start, so this is a prefix test: "ENTER_X" is replaced, "MY_ENTER_X" is kept. A missing setting
// arrives as an empty string and still replaces the default.
void TakeSetting(std::string& field, const std::string& setting) {
    if (field.empty() || field.rfind(kPlaceholderPrefix, 0) == 0) field = setting;
}

std::string UnitSetting(const char* name) {
    const auto& units = SdkModule::Get().Context().Settings().mediation.adUnits;
    auto found = units.find(name);
    return found != units.end() ? found->second : std::string();
}

}  // namespace

void Ads::Reflect(engine::TypeBuilder<Ads>& r) {
    r.Field("rcValueTxt", &Ads::rcValueTxt);
    r.Field("MediationSdkKey", &Ads::MediationSdkKey);
    r.Field("InterstitialAdUnitId", &Ads::InterstitialAdUnitId);
    r.Field("RewardedAdUnitId", &Ads::RewardedAdUnitId);
    r.Field("BannerAdUnitId_Right", &Ads::BannerAdUnitId_Right);
    r.Field("BannerAdUnitId_Left", &Ads::BannerAdUnitId_Left);
    r.Field("MRecAdUnitId", &Ads::MRecAdUnitId);
    r.Field("AppOpenAdUnitId", &Ads::AppOpenAdUnitId);
    // Targets of the load retries (invocation by name) and of scene buttons.
    r.Method("LoadInterstitial", &Ads::LoadInterstitial);
    r.Method("LoadRV", &Ads::LoadRV);
    r.Method("ShowInterstitial", &Ads::ShowInterstitial);
    r.Method("ShowBanner_Right", &Ads::ShowBanner_Right);
    r.Method("ShowBanner_Left", &Ads::ShowBanner_Left);
    r.Method("InitializeBannerAds_Left", &Ads::InitializeBannerAds_Left);
    r.Method("HideBanner", &Ads::HideBanner);
    r.Method("ShowRectBanner", &Ads::ShowRectBanner);
    r.Method("HideRectBanner", &Ads::HideRectBanner);
    r.Method("ShowInterWithDelay", &Ads::ShowInterWithDelay);
    r.Method("TestRC", &Ads::TestRC);
}

// The cap stops the doubling at the sixth failure: attempt 3 waits 8 s, attempts 6 and 9 both wait
// 64 s. The counters go back to 0 on a successful load, so the next failure waits 2 s again.
float Ads::RetryDelay(int attempts) {
    return std::pow(2.0f, static_cast<float>(std::min(6, attempts)));
}

engine::sdk::AdMediation& Ads::Mediation() const {
    return SdkModule::Get().Mediation();
}

// Must run before the SDK is initialized and before any load or view is requested, since those
// calls pass these fields straight on.
void Ads::ResolveSettings() {
    TakeSetting(MediationSdkKey, SdkModule::Get().Context().Settings().mediation.sdkKey);
    TakeSetting(InterstitialAdUnitId, UnitSetting("interstitial"));
    TakeSetting(RewardedAdUnitId, UnitSetting("rewarded"));
    TakeSetting(BannerAdUnitId_Right, UnitSetting("bannerRight"));
    TakeSetting(BannerAdUnitId_Left, UnitSetting("bannerLeft"));
    TakeSetting(MRecAdUnitId, UnitSetting("mrec"));
    TakeSetting(AppOpenAdUnitId, UnitSetting("appOpen"));
}

// --- Start-up, frames, resume --------------------------------------------------------------------

void Ads::OnStart() {
    ins = this;
    engine::KeepAcrossLoads(gameObject());
    // The splash asks for the right-hand banner through this hook once the wrapper runs.
    KvSplash::ShowBannerRight = [] {
        // The hook is static and captures no instance; it looks up ins when called, so it reaches
        // whichever instance started last.
        if (ins) ins->ShowBanner_Right();
    };
    Log::SetEnabled(false);  // quiets info lines only: warnings and errors still reach the log
    ResolveSettings();
    // Added before Initialize so that the completion cannot be missed, however soon it comes.
    Mediation().OnInitialized.Add(*this,
                                  [this](const engine::sdk::MediationInitStatus&) { OnSdkInitialized(); });
    Mediation().Initialize(MediationSdkKey);
}

void Ads::OnSdkInitialized() {
    auto& appOpen = Mediation().AppOpen();
    // A dismissed app-open advertisement is used up, so the next one is requested at once to be
    // there for a later resume.
    appOpen.OnHidden.Add(*this, [this](const std::string&, const AdInfo&) {
        Mediation().Load(AdFormat::AppOpen, AppOpenAdUnitId);
    });
    appOpen.OnRevenuePaid.Add(*this, [this](const std::string&, const AdInfo& info) {
        Log::Info("AppOpen ad revenue paid");
        ReportRevenue(AdType::AppOpen, info);
    });
    // The SDK answers later, when this object may have been switched off; in that case no views
    // are created.
    if (gameObject()->activeInHierarchy()) StartRoutine(CreateViewsRoutine());
}

// The rectangle view follows half a second after the right-hand banner, so the two are not
// requested in the same frame. The left-hand banner is not created here: InitializeBannerAds_Left
// has to be called for it.
engine::Routine Ads::CreateViewsRoutine() {
    InitializeBannerAds_Right();
    co_await engine::WaitSeconds{0.5f};
    InitializeMRecAds();
}

// Both timers count game time. The first feeds the interstitial gap; the second measures how long
// the app-open guard has been up and lowers it once more than 5 s have passed.
void Ads::OnUpdate() {
    if (rcValueTxt) rcValueTxt->SetText(std::to_string(GlobalData::showInterOnClosePanel()));
    const float dt = engine::Time::deltaTime();
    timer += dt;
    timerAppopen += dt;
    if (timerAppopen > kAppOpenGuardSeconds) wasShowingAd = false;
}

// A resume arms the guard whether or not an advertisement showed, so a full-screen advertisement
// that sends the app away and back within the guard does not bring another.
void Ads::OnPause(bool paused) {
    // A resume under the guard returns before the timer is reset, so it does not prolong the
    // guard: with resumes at 0 s and 4 s, the guard still drops just after 5 s.
    if (paused || wasShowingAd) return;
    // The remote value must be exactly 1 for an app-open advertisement; with any other value the
    // guard is still raised below.
    if (GlobalData::showInterOnClosePanel() == 1 && AppOpenManager::Instance)
        AppOpenManager::Instance->ShowAdIfReady();
    wasShowingAd = true;
    timerAppopen = 0;
}

void Ads::OnDisable() {
    StopRoutine(interDelayCor);
}

// --- Interstitials -------------------------------------------------------------------------------

void Ads::ShowInterstitial() {
    // The timer starts at 0, so the first interstitial also has to wait until more than 20 s after
    // start-up. The comparison is strict: at exactly 20 s the request is dropped, not postponed.
    if (AdsDisabled() || !(timer > kInterstitialGapSeconds)) return;
    if (Mediation().IsReady(AdFormat::Interstitial, InterstitialAdUnitId)) {
        Mediation().Show(AdFormat::Interstitial, InterstitialAdUnitId);
    } else if (AdsManager_Fallback::ins) {
        // The gap was already checked above and applies to the fallback as well, but a fallback
        // interstitial does not reset the timer.
        AdsManager_Fallback::ins->ShowInterstitial();
    }
}

void Ads::InitializeInterstitialAds() {
    if (AdsDisabled()) return;
    HookInterstitialCallbacks();
    LoadInterstitial();
}

void Ads::HookInterstitialCallbacks() {
    // Initialization may be requested more than once. A second set of handlers would double every
    // retry, reload and revenue report.
    if (interstitialHooked_) return;
    interstitialHooked_ = true;
    auto& c = Mediation().Interstitial();
    c.OnLoaded.Add(*this, [this](const std::string&, const AdInfo&) {
        Log::Info("Interstitial loaded");
        interstitialRetryAttempt = 0;
    });
    c.OnLoadFailed.Add(*this, [this](const std::string&, const MediationErrorInfo& error) {
        interstitialRetryAttempt += 1;
        Log::Info(std::string("Interstitial failed to load with error code: ") +
                  MediationErrorCodeName(error.code));
        // The retry is invoked by name, so the string must match the one registered in Reflect.
        // The counter is raised first, which makes the first wait 2 s rather than 1 s.
        Invoke("LoadInterstitial", RetryDelay(interstitialRetryAttempt));
    });
    // A display failure reloads at once, without the back-off, and leaves the retry counter alone;
    // only failed loads count towards the delay.
    c.OnDisplayFailed.Add(*this, [this](const std::string&, const MediationErrorInfo& error, const AdInfo&) {
        Log::Info(std::string("Interstitial failed to display with error code: ") +
                  MediationErrorCodeName(error.code));
        LoadInterstitial();
    });
    c.OnHidden.Add(*this, [this](const std::string&, const AdInfo&) {
        Log::Info("Interstitial dismissed");
        LoadInterstitial();
    });
    c.OnDisplayed.Add(*this, [this](const std::string&, const AdInfo&) {
        Log::Info("Interstitial displayed");
        // The gap starts when the advertisement is really on screen, not when it is asked for, so
        // a failed display does not cost the player's next break its slot.
        timer = 0;
    });
    c.OnRevenuePaid.Add(*this, [this](const std::string&, const AdInfo& info) {
        Log::Info("Interstitial revenue paid");
        ReportRevenue(AdType::Interstitial, info);
    });
}

void Ads::LoadInterstitial() {
    // Checked again here because retries and reloads arrive later: if advertisements are disabled
    // meanwhile, the chain of loads ends with this call.
    if (AdsDisabled()) return;
    Mediation().Load(AdFormat::Interstitial, InterstitialAdUnitId);
}

// Only the latest request counts: a call with 3 s, followed one second later by a call with 1 s,
// leads to one attempt, 2 s after the first call. The flag and the 20 s gap are tested when the
// delay ends, by ShowInterstitial.
void Ads::ShowInterWithDelay(float delay) {
    StopRoutine(interDelayCor);
    interDelayCor = StartRoutine(InterDelayRoutine(delay));
}

engine::Routine Ads::InterDelayRoutine(float delay) {
    co_await engine::WaitSeconds{delay};
    ShowInterstitial();
}

// --- Rewarded videos -----------------------------------------------------------------------------

void Ads::ShowRVideo(std::function<void()> onSuccess, std::function<void()> onFail) {
    if (Mediation().IsReady(AdFormat::Rewarded, RewardedAdUnitId)) {
        // Stored before Show, because the reward and failure callbacks take the actions from these
        // members.
        success = std::move(onSuccess);
        fail = std::move(onFail);
        Mediation().Show(AdFormat::Rewarded, RewardedAdUnitId);
        return;
    }
    // Mediation is asked to load for a later request, while the fallback network serves this one.
    // The actions are still unmoved here, since the branch above has returned.
    LoadRV();
    if (AdsManager_Fallback::ins)
        AdsManager_Fallback::ins->ShowRVideo(std::move(onSuccess), std::move(onFail));
}

void Ads::InitializeRewardedAds() {
    HookRewardedCallbacks();
    LoadRV();
}

void Ads::HookRewardedCallbacks() {
    // As with interstitials, a repeated initialization must not add a second set of handlers; here
    // it would also request double reloads.
    if (rewardedHooked_) return;
    rewardedHooked_ = true;
    auto& c = Mediation().Rewarded();
    c.OnLoaded.Add(*this, [this](const std::string&, const AdInfo&) {
        Log::Info("Rewarded ad loaded");
        rewardedRetryAttempt = 0;
    });
    c.OnLoadFailed.Add(*this, [this](const std::string&, const MediationErrorInfo& error) {
        rewardedRetryAttempt += 1;
        Log::Info(std::string("Rewarded ad failed to load with error code: ") +
                  MediationErrorCodeName(error.code));
        Invoke("LoadRV", RetryDelay(rewardedRetryAttempt));
    });
    // The kept actions are cleared before the call: each is called at most once, and an action may
    // ask for the next video.
    c.OnDisplayFailed.Add(*this, [this](const std::string&, const MediationErrorInfo& error, const AdInfo&) {
        Log::Info(std::string("Rewarded ad failed to display with error code: ") +
                  MediationErrorCodeName(error.code));
        auto action = std::exchange(fail, nullptr);
        success = nullptr;
        if (action) action();
        LoadRV();
    });
    c.OnDisplayed.Add(*this, [](const std::string&, const AdInfo&) { Log::Info("Rewarded ad displayed"); });
    c.OnClicked.Add(*this, [](const std::string&, const AdInfo&) { Log::Info("Rewarded ad clicked"); });
    // Dismissal leaves the kept actions alone, so a reward reported after it still finds its
    // action. If the video was closed early, they stay until the next ready request overwrites
    // them.
    c.OnHidden.Add(*this, [this](const std::string&, const AdInfo&) {
        Log::Info("Rewarded ad dismissed");
        LoadRV();
    });
    // No load is requested here; the dismissal of the same video does that.
    c.OnRewardReceived.Add(*this, [this](const std::string&, const MediationReward&, const AdInfo&) {
        Log::Info("Rewarded ad received reward");
        auto action = std::exchange(success, nullptr);
        fail = nullptr;
        if (action) action();
    });
    c.OnRevenuePaid.Add(*this, [this](const std::string&, const AdInfo& info) {
        Log::Info("Rewarded ad revenue paid");
        ReportRevenue(AdType::Reward, info);
    });
}

// There is no ads-disabled check, in contrast to LoadInterstitial: a rewarded video is the
// player's own choice and stays available.
void Ads::LoadRV() {
    Mediation().Load(AdFormat::Rewarded, RewardedAdUnitId);
}

// --- Banners and the medium rectangle ------------------------------------------------------------

// Every banner unit raises the same callback set, so it is hooked once for all banners.
void Ads::HookBannerCallbacks() {
    if (bannerHooked_) return;
    bannerHooked_ = true;
    auto& c = Mediation().Banner();
    c.OnLoaded.Add(*this, [](const std::string&, const AdInfo&) { Log::Info("Banner ad loaded"); });
    c.OnLoadFailed.Add(*this, [](const std::string&, const MediationErrorInfo& error) {
        Log::Info(std::string("Banner ad failed to load with error code: ") +
                  MediationErrorCodeName(error.code));
    });
    c.OnClicked.Add(*this, [](const std::string&, const AdInfo&) { Log::Info("Banner ad clicked"); });
    c.OnRevenuePaid.Add(*this, [this](const std::string&, const AdInfo& info) {
        Log::Info("Banner ad revenue paid");
        ReportRevenue(AdType::Banner, info);
    });
}

void Ads::InitializeBannerAds_Right() {
    if (AdsDisabled()) return;
    HookBannerCallbacks();
    Mediation().CreateView(AdFormat::Banner, BannerAdUnitId_Right, AdPosition::TopRight);
}

// Shares the banner handlers with the right-hand side; whichever side is initialized first hooks
// them.
void Ads::InitializeBannerAds_Left() {
    if (AdsDisabled()) return;
    HookBannerCallbacks();
    Mediation().CreateView(AdFormat::Banner, BannerAdUnitId_Left, AdPosition::TopLeft);
}

void Ads::InitializeMRecAds() {
    if (AdsDisabled()) return;
    // Only the hooks are guarded; the view is requested on each call.
    if (!mrecHooked_) {
        mrecHooked_ = true;
        auto& c = Mediation().MRec();
        c.OnLoaded.Add(*this, [](const std::string&, const AdInfo&) { Log::Info("MRec ad loaded"); });
        c.OnLoadFailed.Add(*this, [](const std::string&, const MediationErrorInfo& error) {
            Log::Info(std::string("MRec ad failed to load with error code: ") +
                      MediationErrorCodeName(error.code));
        });
        c.OnClicked.Add(*this, [](const std::string&, const AdInfo&) { Log::Info("MRec ad clicked"); });
        c.OnRevenuePaid.Add(*this, [this](const std::string&, const AdInfo& info) {
            Log::Info("MRec ad revenue paid");
            ReportRevenue(AdType::Banner, info);  // reported with the banners, as shipped
        });
    }
    Mediation().CreateView(AdFormat::MRec, MRecAdUnitId, AdPosition::BottomLeft);
}

// Shows a view that InitializeBannerAds_Right must have created; nothing is created here.
void Ads::ShowBanner_Right() {
    if (!AdsDisabled()) Mediation().ShowView(BannerAdUnitId_Right);
}

void Ads::ShowBanner_Left() {
    if (!AdsDisabled()) Mediation().ShowView(BannerAdUnitId_Left);
}

// Hiding is not gated by the ads-disabled flag, so a banner already on screen when the flag
// changes can still be taken down. Both sides and the fallback banner are hidden, because the
// caller does not say which one is up.
void Ads::HideBanner() {
    Mediation().HideView(BannerAdUnitId_Right);
    Mediation().HideView(BannerAdUnitId_Left);
    if (AdsManager_Fallback::ins) AdsManager_Fallback::ins->HideBanner(engine::sdk::AdSize::Banner());
}

void Ads::ShowRectBanner() {
    if (!AdsDisabled()) Mediation().ShowView(MRecAdUnitId);
}

void Ads::HideRectBanner() {
    Mediation().HideView(MRecAdUnitId);
    if (AdsManager_Fallback::ins)
        AdsManager_Fallback::ins->HideBanner(engine::sdk::AdSize::MediumRectangle());
}

// --- Reports and the alternative remote-config client --------------------------------------------

void Ads::ReportRevenue(AdType adType, const AdInfo& info) const {
    // The revenue is passed on multiplied by 1000: 0.002 becomes 2.0. Without an attribution
    // object the report is dropped.
    if (AttributionCallScript::instance)
        AttributionCallScript::instance->trackAdImpression(static_cast<int>(adType), info.revenue * 1000.0);
}

void Ads::TestRC() {
    if (RemoteConfigHandler::Instance()) RemoteConfigHandler::Instance()->ForceRefresh();
}

HC_REGISTER_TYPE(Ads, engine::Behaviour)
