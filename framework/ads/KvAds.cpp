/*
 * Receives ad requests as events and passes them to the functions that load, show, move or hide
 * each ad format. A request goes through the event handler, which answers it at once if ads cannot
 * run, then through Dispatch, which applies the checks per format. Two timestamps, set back by
 * Init and renewed when ads are requested, space out interstitials and the app-open ad on resume.
 * Listeners for shown ads sit in three shared lists, apart from the request path.
 */
#include "framework/ads/KvAds.h"

#include <vector>

#include "core/events/RegisterEvent.h"
#include "core/utilities/KvUtilities.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
#include "framework/ads/KvPrivacyFormButton.h"

using Korvane::Tools::Events::RegisterEvent;

namespace {

constexpr const char* kRemoveAdsKey = "RemoveAds";

// The shown-notifications: lists of plain callables, called in the order they were added.
std::vector<KvAds::Action>& Shown(int which) {
    // Index 0 is for ads in general, 1 for interstitials and 2 for rewarded ads. Being local, the
    // lists are built on first use, so adding a listener during static initialisation works.
    static std::vector<KvAds::Action> lists[3];
    return lists[which];
}

void InvokeAll(int which) {
    // Works on a copy because a callback may add to or clear the list, which would invalidate the
    // iteration. One added during the pass first runs in the next; one cleared during it still
    // runs.
    const std::vector<KvAds::Action> snapshot = Shown(which);
    for (const auto& fn : snapshot) {
        if (fn) fn();
    }
}

}  // namespace

void KvAds::Reflect(engine::TypeBuilder<KvAds>& r) {
    r.Field("useRemoteConfig", &KvAds::useRemoteConfig)
        .Field("hasConsent", &KvAds::hasConsent)
        .Field("noAdsBuild", &KvAds::noAdsBuild)
        .Property("bannerAdSettings", &KvAds::GetBannerAdSettings, &KvAds::SetBannerAdSettings)
        .Property("interstitialAdSettings", &KvAds::GetInterstitialAdSettings,
                  &KvAds::SetInterstitialAdSettings)
        .Property("appOpenAdSettings", &KvAds::GetAppOpenAdSettings, &KvAds::SetAppOpenAdSettings)
        .Property("rewardedInterstitialSettings", &KvAds::GetRewardedInterstitialSettings,
                  &KvAds::SetRewardedInterstitialSettings)
        .Property("mrecAdSettings", &KvAds::GetMrecAdSettings, &KvAds::SetMrecAdSettings)
        .Field("defaultBannerPosition", &KvAds::defaultBannerPosition)
        .Field("defaultBannerColor", &KvAds::defaultBannerColor)
        .Field("defaultMrecPosition", &KvAds::defaultMrecPosition);
}

void KvAds::OnCreate() {
    KvPersistentSingleton<KvAds>::OnCreate();
    // The first instance created takes the role of answering ad events; a later one leaves it in
    // place.
    if (!_live) _live = this;
    _setupComplete = true;
    if (_autoInitializeOnAwake) Init();
}

void KvAds::OnEnable() {
    RegisterEvent::KvEventStartListening<KvAdsEvent>(this);
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
}

void KvAds::OnDisable() {
    RegisterEvent::KvEventStopListening<KvAdsEvent>(this);
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
    KvPersistentSingleton<KvAds>::OnDisable();
    // Gives up the role only if this instance holds it, so disabling a duplicate does not silence
    // the live one.
    if (_live.get() == this) _live.Reset();
}

void KvAds::OnStart() {
    KvPersistentSingleton<KvAds>::OnStart();
}

void KvAds::Init() {
    if (IsInitialized() || noAdsBuild) return;
    // Backdated by a full threshold so the first interstitial need not wait. With a threshold of
    // 30 and Init at 5, the stamp is -25: a request at 5 gives exactly 30 and is refused, one at
    // 5.1 passes.
    const float backdated = engine::Time::time() - interstitialAdSettings->timeThreshold;
    LastTimeInterstitialShown = backdated;
    LastTimeAdShown = backdated;
    // Set before the hook, so code run from OnInitialized already finds the flag set.
    _initialized = true;
    OnInitialized();
}

int KvAds::RemoveAdsPref() {
    return engine::Prefs::GetInt(kRemoveAdsKey, 0);
}

void KvAds::SetRemoveAdsPref(int value) {
    engine::Prefs::SetInt(kRemoveAdsKey, value);
}

void KvAds::AddOnAdShown(const Action& fn) {
    Shown(0).push_back(fn);
}
void KvAds::AddOnInterstitialAdShown(const Action& fn) {
    Shown(1).push_back(fn);
}
void KvAds::AddOnRewardedAdShown(const Action& fn) {
    Shown(2).push_back(fn);
}

void KvAds::ClearShownNotifications() {
    // Empties the lists for the whole program, whoever added the callbacks.
    for (int i = 0; i < 3; ++i) Shown(i).clear();
}

// Runs the general list alone; the interstitial and rewarded notifications do not trigger it, so a
// caller wanting both must call both.
void KvAds::NotifyAdShown() {
    InvokeAll(0);
}
void KvAds::NotifyInterstitialAdShown() {
    InvokeAll(1);
}
void KvAds::NotifyRewardedAdShown() {
    InvokeAll(2);
}

void KvAds::OnKvEvent(KvUIButtonEvent kvEventData) {
    // The button is recognised by its type; other buttons, or none, fail the cast and are ignored.
    // This needs neither initialisation nor the live role.
    if (dynamic_cast<KvPrivacyFormButton*>(kvEventData.ButtonType.get())) ShowPrivacyOptionsForm();
}

// A rewarded request that cannot be served is still answered, with its failure callback, so the
// asker never waits for a reward that cannot come.
void KvAds::OnKvEvent(KvAdsEvent kvEventData) {
    // Each enabled instance receives the event, so without this check a duplicate would serve the
    // same request twice.
    if (_live.get() != this) return;
    const bool rewarded = kvEventData.Event == KvAdEvents::ShowRewarded ||
                          kvEventData.Event == KvAdEvents::ShowRewardedInterstitial;
    // Comes before the general refusal below, which returns. Just the plain rewarded request gets
    // the message; the rewarded interstitial fails without one.
    if (noAdsBuild && kvEventData.Event == KvAdEvents::ShowRewarded) {
        KvUtilities::ShowToast("No Ads Available", KvUtilities::ToastLength::LENGTH_SHORT);
    }
    if (!IsInitialized() || noAdsBuild) {
        if (rewarded && kvEventData.OnFail) kvEventData.OnFail();
        return;
    }
    Dispatch(kvEventData);
}

void KvAds::Dispatch(const KvAdsEvent& request) {
    // Evaluated once per request, so the banner and mrec cases share one answer on whether ads may
    // be shown.
    const bool banners = hasBannerAds() && CanShowAds();
    const bool mrecs = HasMRecAds() && CanShowAds();
    switch (request.Event) {
        case KvAdEvents::CreateBanner:
        case KvAdEvents::LoadBanner:
            if (banners) CreateBannerView();
            break;
        case KvAdEvents::UnHideBanner:
            if (banners) ShowBannerView();
            break;
        case KvAdEvents::HideBanner:
            // Hiding is not gated, so a banner already on screen can still be removed after ads
            // are turned off. The mrec case does the same.
            HideBannerView();
            break;
        case KvAdEvents::ChangeBannerPosition:
            if (banners) MoveBanner(request.BannerAdPosition);
            break;
        case KvAdEvents::LoadAppOpen:
            if (HasAppOpenAds() && CanShowAds()) LoadAppOpenAd();
            break;
        case KvAdEvents::ShowAppOpen:
            if (HasAppOpenAds() && CanShowAds()) ShowAppOpenAd();
            break;
        case KvAdEvents::LoadInterstitial:
            LoadInterstitial();
            break;
        case KvAdEvents::ShowInterstitial:
            // Passed on without a check here, because ShowInterstitial applies its own gates.
            ShowInterstitial(request.Placement, request.CustomData, request.IsInGameInterstitial);
            break;
        case KvAdEvents::LoadRewarded:
            LoadRewardedAd();
            break;
        case KvAdEvents::ShowRewarded:
            // Not subject to CanShowAds, so a rewarded ad can still be requested when other ads
            // are turned off.
            ShowRewarded(request.OnSuccess, request.OnFail, request.Placement, request.CustomData);
            break;
        case KvAdEvents::ShowPrivacyOptionForm:
            ShowPrivacyOptionsForm();
            break;
        case KvAdEvents::LoadMrec:
            if (mrecs) LoadMrecView(request.AdViewPosition);
            break;
        case KvAdEvents::ShowMrec:
            if (mrecs) ShowMrecView();
            break;
        case KvAdEvents::HideMrec:
            HideMrecView();
            break;
        case KvAdEvents::UpdateMrecPosition:
            if (mrecs) MoveMrec(request.AdViewPosition);
            break;
        case KvAdEvents::LoadRewardedInterstitial:
            if (HasRewardedInterstitialAds()) LoadRewardedInterstitialAd();
            break;
        case KvAdEvents::ShowRewardedInterstitial:
            DisplayRewardedInterstitial(request.OnSuccess, request.OnFail, request.Placement);
            break;
        default:
            break;
    }
}

// The level, ads-disabled, format and time gates; a request that passes restamps both times.
void KvAds::ShowInterstitial(const std::string& placement, const std::string& /*customData*/,
                             bool inGameInterstitial) {
    const KvInterstitialAdSettings& s = *interstitialAdSettings;
    if (AdsDisabled()) return;
    // The in-game switch replaces the general one rather than adding to it: an in-game request
    // passes with isEnabled off, as long as enableInGameAds is on.
    if (inGameInterstitial ? !s.enableInGameAds : !s.isEnabled) return;
    const float now = engine::Time::time();
    if (!(now - LastTimeInterstitialShown > s.timeThreshold)) return;
    // Stamped before the display call and whatever its outcome, so a failed display also starts a
    // new waiting time.
    LastTimeInterstitialShown = now;
    LastTimeAdShown = now;
    DisplayInterstitial(placement);
}

void KvAds::ShowRewarded(Action onSuccess, Action onFail, const std::string& placement,
                         const std::string& /*customData*/) {
    // Leaves the interstitial time alone: a rewarded ad delays the app-open ad on resume but not
    // the next interstitial.
    LastTimeAdShown = engine::Time::time();
    DisplayRewarded(std::move(onSuccess), std::move(onFail), placement);
}

void KvAds::DisplayRewarded(Action /*onSuccess*/, Action onFail, const std::string& /*placement*/) {
    // Shows nothing and reports failure, so the asker gets an answer even where no ad provider is
    // behind the call.
    if (onFail) onFail();
}

void KvAds::DisplayRewardedInterstitial(Action /*onSuccess*/, Action onFail,
                                        const std::string& /*placement*/) {
    if (onFail) onFail();
}

void KvAds::OnPause(bool isPaused) {
    // Acts on resume only; going into the background does nothing.
    if (isPaused || !IsInitialized()) return;
    // Ads can themselves pause the app, so a resume soon after one must not bring up another. With
    // a threshold of 30 and an ad at 100, a resume at 130 is still refused and one at 131 goes on
    // to the format checks.
    if (engine::Time::time() - LastTimeAdShown <= interstitialAdSettings->timeThreshold) return;
    if (HasAppOpenAds() && appOpenAdSettings->showOnFocus && CanShowAds()) ShowAppOpenAd();
}

HC_REGISTER_TYPE(KvAds, KvBehaviour)
