/*
 * Connects the ad facade to the engine's mediation SDK. Remote settings arrive in
 * SetAdsRemoteConfigData, which starts InitRoutine; once there is a connection and the level is
 * high enough, that calls Init, and the OnInitialized hook attaches the network. AttachNetwork
 * hooks the SDK callbacks and gets _networkReady set, which the load and view calls test before
 * they reach the SDK. After that the callbacks keep the cycle going: a closed or failed
 * interstitial or rewarded ad loads the next one, and _pendingReward carries the caller's
 * callbacks from the show to the answer.
 */
#include "framework/ads/KvAdsManager.h"

#include <utility>

#include "engine/platform/Platform.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/SdkModule.h"
#include "framework/flow/KvGameManager.h"

using engine::sdk::AdFormat;
using engine::sdk::AdInfo;
using engine::sdk::AdPosition;
using engine::sdk::MediationErrorInfo;

namespace {

// CenterLeft and CenterRight lose their side and become Centered. Bottom has no case of its own
// and is served by the default.
AdPosition ToPosition(BannerAdPos p) {
    switch (p) {
        case BannerAdPos::Top:
            return AdPosition::TopCenter;
        case BannerAdPos::TopLeft:
            return AdPosition::TopLeft;
        case BannerAdPos::TopRight:
            return AdPosition::TopRight;
        case BannerAdPos::BottomLeft:
            return AdPosition::BottomLeft;
        case BannerAdPos::BottomRight:
            return AdPosition::BottomRight;
        case BannerAdPos::Center:
        case BannerAdPos::CenterLeft:
        case BannerAdPos::CenterRight:
            return AdPosition::Centered;
        default:
            return AdPosition::BottomCenter;
    }
}

// The fallback differs from the banner version: Center, CenterLeft and CenterRight reach the
// default and give Centered.
AdPosition ToPosition(AdViewPosition p) {
    switch (p) {
        case AdViewPosition::TopCenter:
            return AdPosition::TopCenter;
        case AdViewPosition::TopLeft:
            return AdPosition::TopLeft;
        case AdViewPosition::TopRight:
            return AdPosition::TopRight;
        case AdViewPosition::BottomLeft:
            return AdPosition::BottomLeft;
        case AdViewPosition::BottomRight:
            return AdPosition::BottomRight;
        case AdViewPosition::BottomCenter:
            return AdPosition::BottomCenter;
        default:
            return AdPosition::Centered;
    }
}

bool Reachable() {
    return engine::Platform::internetReachability() != engine::NetworkReachability::NotReachable;
}

}  // namespace

void KvAdsManager::Reflect(engine::TypeBuilder<KvAdsManager>& r) {
    r.Field("interstitialUnitName", &KvAdsManager::interstitialUnitName)
        .Field("rewardedUnitName", &KvAdsManager::rewardedUnitName)
        .Field("bannerUnitName", &KvAdsManager::bannerUnitName)
        .Field("mrecUnitName", &KvAdsManager::mrecUnitName)
        .Field("appOpenUnitName", &KvAdsManager::appOpenUnitName);
}

void KvAdsManager::OnCreate() {
    // Cleared before the base call, so that the base create step already sees the flag as false.
    if (useRemoteConfig) SetAutoInitializeOnAwake(false);
    KvAds::OnCreate();
}

void KvAdsManager::OnEnable() {
    KvAds::OnEnable();
}

void KvAdsManager::OnDisable() {
    StopRoutine(_initRoutine);
    _initRoutine = {};
    KvAds::OnDisable();
}

void KvAdsManager::OnStart() {
    KvAds::OnStart();
    StartRoutine(WaitForInternet());
}

void KvAdsManager::RequestRemoteConfigData() {
    StartRoutine(WaitForInternet());
}

engine::Routine KvAdsManager::WaitForInternet() {
    while (!Reachable()) co_await engine::NextFrame{};
}

void KvAdsManager::SetAdsRemoteConfigData(const KvAdsRemoteConfigData& adsData) {
    // A record with ads off is dropped whole: no setting is taken over and InitRoutine is not
    // started, though a later record with ads on can still do both.
    if (!adsData.enableAds) return;
    SetNoAdsTillLevel(adsData.noAdsTillLevel);
    // Absent records leave the current settings in place.
    if (adsData.bannerAds) bannerAdSettings = adsData.bannerAds;
    if (adsData.interstitialAds) interstitialAdSettings = adsData.interstitialAds;
    if (adsData.rewardedInterstitialAds) rewardedInterstitialSettings = adsData.rewardedInterstitialAds;
    if (adsData.appOpenAds) appOpenAdSettings = adsData.appOpenAds;
    if (adsData.mRecAds) mrecAdSettings = adsData.mRecAds;
    // Later records refresh the settings above but do not start a second routine, which would call
    // Init again.
    if (_initRoutineInitialized) return;
    _initRoutineInitialized = true;
    _initRoutine = StartRoutine(InitRoutine());
}

// Waits frame by frame, first for a connection, which is not checked again, then for the level.
// NoAdsTillLevel is read anew on each pass, so a later remote record can move the limit during the
// wait.
engine::Routine KvAdsManager::InitRoutine() {
    while (!Reachable()) co_await engine::NextFrame{};
    for (;;) {
        KvGameManager* game = KvGameManager::Instance();
        // Strictly greater: with a limit of 3, level 3 keeps waiting and level 4 starts the
        // network. With a limit of 0, level 0 waits too.
        if (game && game->GetLevelNumber() > NoAdsTillLevel()) {
            Init();
            co_return;
        }
        // One pass below the limit turns off the automatic app-open load, so reaching the level
        // later does not trigger it in AttachNetwork. Repeating the write covers settings replaced
        // during the wait.
        appOpenAdSettings->initializeOnStart = false;
        co_await engine::NextFrame{};
    }
}

void KvAdsManager::ShowInterstitial(const std::string& placement, const std::string& customData,
                                    bool inGameInterstitial) {
    KvGameManager* game = KvGameManager::Instance();
    // A missing game manager counts as level 0, which is a multiple of any interval and so passes.
    // With an interval of 3, levels 3 and 6 go on to the base method and level 4 is dropped here.
    const int level = game ? game->GetLevelNumber() : 0;
    const int interval = interstitialAdSettings->levelInterval;
    // An interval of 0 lets no request through (and must not divide).
    if (interval == 0 || level % interval != 0) return;
    KvAds::ShowInterstitial(placement, customData, inGameInterstitial);
}

// Null when no engine is running. AttachNetwork tests for that before _networkReady can become
// true, and the calls that dereference the result directly rely on that flag.
engine::sdk::AdMediation* KvAdsManager::Mediation() {
    return engine::Engine::HasCurrent() ? &engine::SdkModule::Get().Mediation() : nullptr;
}

std::string KvAdsManager::Unit(const std::string& name) const {
    if (!engine::Engine::HasCurrent()) return {};
    const auto& units = engine::SdkModule::Get().Context().Settings().mediation.adUnits;
    auto found = units.find(name);
    return found == units.end() ? std::string() : found->second;
}

void KvAdsManager::OnInitialized() {
    AttachNetwork();
}

void KvAdsManager::AttachNetwork() {
    engine::sdk::AdMediation* mediation = Mediation();
    if (!mediation) return;
    HookCallbacks();
    if (mediation->IsInitialized()) {
        // The flag has to be up before the loads further down, since each of them returns at once
        // without it.
        _networkReady = true;
    } else {
        // Added before Initialize, so a completion raised from inside that call is still heard.
        // The test on _networkReady ignores a repeated completion, which keeps the first loads
        // from running twice.
        mediation->OnInitialized.Add(*this, [this](const engine::sdk::MediationInitStatus&) {
            if (_networkReady) return;
            _networkReady = true;
            LoadInterstitial();
            LoadRewardedAd();
            if (autoInitializeBannerAds() && hasBannerAds() && CanShowAds()) CreateBannerView();
            if (autoInitializeAppOpen() && HasAppOpenAds() && CanShowAds()) LoadAppOpenAd();
            if (autoInitializeMrecAds() && HasMRecAds() && CanShowAds()) LoadMrecView(defaultMrecPosition);
        });
        mediation->Initialize(engine::SdkModule::Get().Context().Settings().mediation.sdkKey);
        return;
    }
    LoadInterstitial();
    // Rewarded ads are loaded without a CanShowAds test, so the RemoveAds flag does not stop them;
    // LoadInterstitial makes that test itself.
    LoadRewardedAd();
    if (autoInitializeBannerAds() && hasBannerAds() && CanShowAds()) CreateBannerView();
    if (autoInitializeAppOpen() && HasAppOpenAds() && CanShowAds()) LoadAppOpenAd();
    if (autoInitializeMrecAds() && HasMRecAds() && CanShowAds()) LoadMrecView(defaultMrecPosition);
}

// Every unit of a format raises the same callbacks, so each handler first checks the unit.
void KvAdsManager::HookCallbacks() {
    if (_hooked) return;
    _hooked = true;
    engine::sdk::AdMediation& m = *Mediation();
    // The ids are resolved once and copied into the handlers, so changing a unit name after this
    // point does not reach them.
    const std::string interstitial = Unit(interstitialUnitName);
    const std::string rewarded = Unit(rewardedUnitName);
    const std::string appOpen = Unit(appOpenUnitName);

    m.Interstitial().OnDisplayed.Add(*this, [interstitial](const std::string& unit, const AdInfo&) {
        if (unit != interstitial) return;
        NotifyAdShown();
        NotifyInterstitialAdShown();
    });
    m.Interstitial().OnHidden.Add(*this, [this, interstitial](const std::string& unit, const AdInfo&) {
        if (unit == interstitial) LoadInterstitial();
    });
    m.Interstitial().OnDisplayFailed.Add(
        *this, [this, interstitial](const std::string& unit, const MediationErrorInfo&, const AdInfo&) {
            if (unit == interstitial) LoadInterstitial();
        });

    m.Rewarded().OnDisplayed.Add(*this, [rewarded](const std::string& unit, const AdInfo&) {
        if (unit != rewarded) return;
        NotifyAdShown();
        NotifyRewardedAdShown();
    });
    m.Rewarded().OnRewardReceived.Add(
        *this, [this, rewarded](const std::string& unit, const engine::sdk::MediationReward&, const AdInfo&) {
            // Only marks the reward; the caller is answered in OnHidden, once the video has left
            // the screen. A video closed without this mark is answered with onFail.
            if (unit == rewarded && _pendingReward) _pendingReward->rewarded = true;
        });
    m.Rewarded().OnHidden.Add(*this, [this, rewarded](const std::string& unit, const AdInfo&) {
        if (unit != rewarded) return;
        FinishReward(_pendingReward && _pendingReward->rewarded);
        LoadRewardedAd();
    });
    m.Rewarded().OnDisplayFailed.Add(
        *this, [this, rewarded](const std::string& unit, const MediationErrorInfo&, const AdInfo&) {
            if (unit != rewarded) return;
            FinishReward(false);
            LoadRewardedAd();
        });

    m.AppOpen().OnDisplayed.Add(*this, [appOpen](const std::string& unit, const AdInfo&) {
        if (unit == appOpen) NotifyAdShown();
    });
    m.AppOpen().OnHidden.Add(*this, [this, appOpen](const std::string& unit, const AdInfo&) {
        if (unit == appOpen && HasAppOpenAds() && CanShowAds()) LoadAppOpenAd();
    });
}

void KvAdsManager::FinishReward(bool rewarded) {
    if (!_pendingReward) return;
    // Moved out and cleared before the callback runs, so a callback that asks for another video is
    // not refused on account of this one.
    PendingReward pending = std::move(*_pendingReward);
    _pendingReward.reset();
    const Action& answer = rewarded ? pending.onSuccess : pending.onFail;
    if (answer) answer();
}

bool KvAdsManager::IsInterstitialAvailable() const {
    engine::sdk::AdMediation* m = Mediation();
    return _networkReady && m && m->IsReady(AdFormat::Interstitial, Unit(interstitialUnitName));
}

bool KvAdsManager::IsRewardedAvailable() const {
    engine::sdk::AdMediation* m = Mediation();
    return _networkReady && m && m->IsReady(AdFormat::Rewarded, Unit(rewardedUnitName));
}

void KvAdsManager::LoadInterstitial() {
    if (!_networkReady || !interstitialAdSettings->isEnabled || !CanShowAds()) return;
    Mediation()->Load(AdFormat::Interstitial, Unit(interstitialUnitName));
}

void KvAdsManager::DisplayInterstitial(const std::string& placement) {
    if (IsInterstitialAvailable()) {
        Mediation()->Show(AdFormat::Interstitial, Unit(interstitialUnitName), placement);
    } else {
        // The request is not kept: with nothing ready it only starts a load, and a later request
        // can show that ad.
        LoadInterstitial();
    }
}

void KvAdsManager::LoadRewardedAd() {
    if (_networkReady) Mediation()->Load(AdFormat::Rewarded, Unit(rewardedUnitName));
}

void KvAdsManager::DisplayRewarded(Action onSuccess, Action onFail, const std::string& placement) {
    // One video at a time: a second request while one runs is refused at once.
    if (_pendingReward || !IsRewardedAvailable()) {
        LoadRewardedAd();
        if (onFail) onFail();
        return;
    }
    // Stored before Show, so an event raised from inside that call already finds it.
    _pendingReward = PendingReward{std::move(onSuccess), std::move(onFail), false};
    Mediation()->Show(AdFormat::Rewarded, Unit(rewardedUnitName), placement);
}

void KvAdsManager::LoadAppOpenAd() {
    if (_networkReady) Mediation()->Load(AdFormat::AppOpen, Unit(appOpenUnitName));
}

void KvAdsManager::ShowAppOpenAd() {
    if (!_networkReady) return;
    const std::string unit = Unit(appOpenUnitName);
    if (Mediation()->IsReady(AdFormat::AppOpen, unit)) {
        Mediation()->Show(AdFormat::AppOpen, unit);
    } else {
        LoadAppOpenAd();
    }
}

// Sets the caller's flag through the reference, so a view is made once until its flag is cleared.
// Without the network the flag stays false and a later call can still create the view.
void KvAdsManager::CreateView(AdFormat format, const std::string& unit, AdPosition position, bool& created) {
    if (!_networkReady || created) return;
    Mediation()->CreateView(format, unit, position);
    created = true;
}

void KvAdsManager::CreateBannerView() {
    CreateView(AdFormat::Banner, Unit(bannerUnitName), ToPosition(defaultBannerPosition), _bannerCreated);
}

void KvAdsManager::ShowBannerView() {
    if (!_networkReady) return;
    CreateBannerView();
    Mediation()->ShowView(Unit(bannerUnitName));
    _bannerVisible = true;
}

void KvAdsManager::HideBannerView() {
    if (!_networkReady) return;
    Mediation()->HideView(Unit(bannerUnitName));
    _bannerVisible = false;
}

// The SDK has no move: the view is made again at the new place, visible if it was.
void KvAdsManager::MoveBanner(BannerAdPos position) {
    defaultBannerPosition = position;
    if (!_networkReady || !_bannerCreated) return;
    Mediation()->DestroyView(Unit(bannerUnitName));
    // Must be cleared first, or CreateView would take the destroyed view for an existing one and
    // return.
    _bannerCreated = false;
    CreateBannerView();
    if (_bannerVisible) Mediation()->ShowView(Unit(bannerUnitName));
}

void KvAdsManager::LoadMrecView(AdViewPosition position) {
    // An existing view is moved instead, because CreateView would ignore the new position.
    if (_mrecCreated) {
        MoveMrec(position);
        return;
    }
    defaultMrecPosition = position;
    CreateView(AdFormat::MRec, Unit(mrecUnitName), ToPosition(position), _mrecCreated);
}

void KvAdsManager::ShowMrecView() {
    if (!_networkReady) return;
    // LoadMrecView and MoveMrec store their position even without the network, so a place
    // requested early still decides where this view is created.
    CreateView(AdFormat::MRec, Unit(mrecUnitName), ToPosition(defaultMrecPosition), _mrecCreated);
    Mediation()->ShowView(Unit(mrecUnitName));
    _mrecVisible = true;
}

void KvAdsManager::HideMrecView() {
    if (!_networkReady) return;
    Mediation()->HideView(Unit(mrecUnitName));
    _mrecVisible = false;
}

void KvAdsManager::MoveMrec(AdViewPosition position) {
    defaultMrecPosition = position;
    if (!_networkReady || !_mrecCreated) return;
    Mediation()->DestroyView(Unit(mrecUnitName));
    _mrecCreated = false;
    CreateView(AdFormat::MRec, Unit(mrecUnitName), ToPosition(position), _mrecCreated);
    // _mrecVisible is left alone by the rebuild, so a view that was hidden is made again without a
    // ShowView call.
    if (_mrecVisible) Mediation()->ShowView(Unit(mrecUnitName));
}

HC_REGISTER_TYPE(KvAdsManager, KvAds)
