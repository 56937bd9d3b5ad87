#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/sdk/AdNetworkTypes.h"
#include "engine/sdk/BannerView.h"
#include "engine/sdk/FullScreenAd.h"
#include "engine/time/Routine.h"
#include "services/ads/UserReward.h"
#include "services/analytics/AdType.h"

namespace engine::sdk {
class AdNetwork;
}

// The second ad network behind the mediation network: it loads a banner, an interstitial and a
// rewarded video shortly after start-up and serves what the advertising wrapper cannot. It shows at
// most one interstitial per run. Not kept across loads by itself: it must sit on an object that is.
class AdsManager_Fallback : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<AdsManager_Fallback>& r);

    // The first instance that started.
    static inline engine::Ref<AdsManager_Fallback> ins;

    void OnStart() override;
    void OnDisable() override;
    void OnPause(bool paused) override;

    // Served for the wrapper.
    void ShowInterstitial();
    // The failure action runs when no video is ready or the kept one fails to show; a video closed
    // early calls neither.
    void ShowRVideo(std::function<void()> onSuccess, std::function<void()> onFail);
    void ShowAppOpenAd();
    void HideBanner(const engine::sdk::AdSize& size);

    void LoadBannerAds();
    void LoadInterstitialAds();
    void LoadRV();
    void LoadAppOpen();

    // Offered to scenes; nothing in the game starts them.
    void ShowBanner(const engine::sdk::AdSize& size);
    void LoadMRecBanner();
    void DestroyBanner(const engine::sdk::AdSize& size);
    void LoadAdoptiveBanner();
    void ShowAdoptiveBanner();
    void HideAdoptiveBanner();
    void LoadRI();
    void ShowRInter(UserReward::RewardType rewardType);
    void ShowAppOpenAd_withDelay(float delay);
    void SubscribeState();
    void OnAppStateChanged(engine::sdk::AppState state);
    void OpenAdInspector();

    void PrintStatus(const std::string& text) const;

    bool testAds = false;
    std::string appID;
    // Unit identifiers; an empty one is taken from the SDK settings at start-up.
    std::string appOpenID;
    std::string bannerID_simple;
    std::string bannerID_MedRec;
    std::string bannerID_Adoptive;
    std::string interstitialIDs;
    std::string rewardedID_Video;
    std::string rewardedID_Inter;
    bool printLogs = false;

    std::shared_ptr<engine::sdk::AppOpenAd> appOpenAd;
    std::shared_ptr<engine::sdk::BannerView> bannerView_Simple;
    std::shared_ptr<engine::sdk::BannerView> bannerView_MidRec;
    std::shared_ptr<engine::sdk::BannerView> bannerView_adoptive;
    std::shared_ptr<engine::sdk::InterstitialAd> interstitialAds;
    std::shared_ptr<engine::sdk::RewardedAd> rewardedAd;
    std::shared_ptr<engine::sdk::RewardedInterstitialAd> rewardedInterAd;
    // Set when the run's one interstitial was shown; never cleared.
    bool isAdTimeComplete = false;
    std::function<void()> success;
    std::function<void()> fail;
    engine::RoutineHandle adLoad_Cor;
    engine::RoutineHandle appOpenDelay_Cor;

    // App-open advertisements older than this are dropped instead of shown.
    static constexpr double kAppOpenLifetimeSeconds = 4 * 3600.0;

private:
    engine::sdk::AdNetwork& Network() const;
    void ResolveUnits();
    void OnInitializationComplete();
    engine::Routine LoadAdsRoutine();
    engine::Routine WaitForLoad();
    engine::Routine AppOpenDelayRoutine(float delay);
    void HookFullScreen(engine::sdk::FullScreenAd& ad, AdType type, int number);
    void ReportPaid(const engine::sdk::AdValue& value, const std::string& message, AdType type, int number,
                    bool log);
    bool AppOpenUsable() const;

    double appOpenExpiry_ = 0;
};
