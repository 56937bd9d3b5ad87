#pragma once

#include <optional>
#include <string>

#include "engine/sdk/AdOverlay.h"
#include "engine/sdk/SdkSettings.h"
#include "engine/time/Routine.h"
#include "framework/ads/KvAds.h"

namespace engine::sdk {
class AdMediation;
}

// The ads layer over the mediation SDK. Unit ids come from the SDK settings by the unit names below;
// they are never logged. A rewarded request is answered exactly once: success after the reward and the
// close, failure when nothing is loaded, the display fails or the video is closed early.
class KvAdsManager : public KvAds {
public:
    static void Reflect(engine::TypeBuilder<KvAdsManager>& r);

    void OnCreate() override;
    void OnDisable() override;
    void OnStart() override;
    void OnEnable() override;
    void ShowInterstitial(const std::string& placement, const std::string& customData,
                          bool inGameInterstitial) override;
    void LoadInterstitial() override;

    bool IsInterstitialAvailable() const override;
    bool IsRewardedAvailable() const override;

    void SetAdsRemoteConfigData(const KvAdsRemoteConfigData& adsData);
    void RequestRemoteConfigData();

    // Names of the units in the SDK settings' mediation unit table.
    std::string interstitialUnitName = "interstitial";
    std::string rewardedUnitName = "rewarded";
    std::string bannerUnitName = "bannerRight";
    std::string mrecUnitName = "mrec";
    std::string appOpenUnitName = "appOpen";

protected:
    void OnInitialized() override;
    void CreateBannerView() override;
    void ShowBannerView() override;
    void HideBannerView() override;
    void MoveBanner(BannerAdPos position) override;
    void LoadAppOpenAd() override;
    void ShowAppOpenAd() override;
    void DisplayInterstitial(const std::string& placement) override;
    void LoadRewardedAd() override;
    void DisplayRewarded(Action onSuccess, Action onFail, const std::string& placement) override;
    void LoadMrecView(AdViewPosition position) override;
    void ShowMrecView() override;
    void HideMrecView() override;
    void MoveMrec(AdViewPosition position) override;

private:
    struct PendingReward {
        Action onSuccess;
        Action onFail;
        bool rewarded = false;
    };

    static engine::sdk::AdMediation* Mediation();
    std::string Unit(const std::string& name) const;
    void AttachNetwork();
    void HookCallbacks();
    void FinishReward(bool rewarded);
    void CreateView(engine::sdk::AdFormat format, const std::string& unit, engine::sdk::AdPosition position,
                    bool& created);
    engine::Routine WaitForInternet();
    engine::Routine InitRoutine();

    bool _networkReady = false;
    bool _hooked = false;
    bool _bannerCreated = false;
    bool _bannerVisible = false;
    bool _mrecCreated = false;
    bool _mrecVisible = false;
    std::optional<PendingReward> _pendingReward;
    bool _initRoutineInitialized = false;
    engine::RoutineHandle _initRoutine;
};
