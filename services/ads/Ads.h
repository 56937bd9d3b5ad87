#pragma once

#include <functional>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/sdk/MediationTypes.h"
#include "engine/time/Routine.h"
#include "services/analytics/AdType.h"

namespace engine {
class Text;
namespace sdk {
class AdMediation;
}
}  // namespace engine

// The game's one entry point to advertising, over the mediation network with the fallback network
// behind it. Interstitials need more than 20 s of game time since the last mediation interstitial;
// failed loads retry after 2, 4, 8, 16, 32, then 64 s; resumes may show an app-open advertisement.
// Must start before the ad-break pacer (project execution order). Not a singleton: exactly one copy.
class Ads : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<Ads>& r);

    // Set on the first frame of every instance: the last one that starts.
    static inline engine::Ref<Ads> ins;

    static constexpr float kInterstitialGapSeconds = 20.0f;
    static constexpr float kAppOpenGuardSeconds = 5.0f;
    // Delay before the next load after `attempts` consecutive failures: 2^min(6, attempts) s.
    static float RetryDelay(int attempts);

    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnDisable() override;

    void ShowInterstitial();
    // `onSuccess` at most once, when the reward is earned; `onFail` at most once, when a network fails
    // to display its video or the fallback network has none. Neither when the video is closed early.
    // Never gated by the ads-disabled flag.
    void ShowRVideo(std::function<void()> onSuccess, std::function<void()> onFail);
    void InitializeRewardedAds();
    void InitializeInterstitialAds();
    void LoadInterstitial();
    void LoadRV();
    void InitializeBannerAds_Right();
    void InitializeBannerAds_Left();
    void InitializeMRecAds();
    void ShowBanner_Right();
    void ShowBanner_Left();
    void HideBanner();
    void ShowRectBanner();
    void HideRectBanner();
    void ShowInterWithDelay(float delay);
    void TestRC();

    // Readable state (tests, debug views).
    float Timer() const { return timer; }
    float TimerAppOpen() const { return timerAppopen; }
    bool WasShowingAd() const { return wasShowingAd; }
    int InterstitialRetryAttempt() const { return interstitialRetryAttempt; }
    int RewardedRetryAttempt() const { return rewardedRetryAttempt; }
    const std::string& AppOpenUnit() const { return AppOpenAdUnitId; }

private:
    engine::sdk::AdMediation& Mediation() const;
    void ResolveSettings();
    void OnSdkInitialized();
    engine::Routine CreateViewsRoutine();
    engine::Routine InterDelayRoutine(float delay);
    void HookInterstitialCallbacks();
    void HookRewardedCallbacks();
    void HookBannerCallbacks();
    void ReportRevenue(AdType adType, const engine::sdk::AdInfo& info) const;

    engine::Ref<engine::Text> rcValueTxt;
    // Placeholders in code; the real key and units are settings, taken from the SDK settings when a
    // field is empty or still holds its placeholder.
    std::string MediationSdkKey = "ENTER_MEDIATION_SDK_KEY_HERE";
    std::string InterstitialAdUnitId = "ENTER_ANDROID_INTERSTITIAL_AD_UNIT_ID_HERE";
    std::string RewardedAdUnitId = "ENTER_ANDROID_REWARD_AD_UNIT_ID_HERE";
    std::string BannerAdUnitId_Right = "ENTER_ANDROID_BANNER_AD_UNIT_ID_HERE";
    std::string BannerAdUnitId_Left = "ENTER_ANDROID_BANNER_AD_UNIT_ID_HERE";
    std::string MRecAdUnitId = "ENTER_ANDROID_MREC_AD_UNIT_ID_HERE";
    std::string AppOpenAdUnitId;

    float timer = 0;
    float timerAppopen = 0;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    bool wasShowingAd = false;
    std::function<void()> success;
    std::function<void()> fail;
    engine::RoutineHandle interDelayCor;

    bool interstitialHooked_ = false;
    bool rewardedHooked_ = false;
    bool bannerHooked_ = false;
    bool mrecHooked_ = false;
};
