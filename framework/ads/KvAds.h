/*
 * Declares the common base of the ad layer: requests come in through two listener interfaces, and
 * the network's work is left to virtual methods that a subclass overrides. Static queries forward
 * to the instance in _live, so callers can ask about ads without holding a pointer. Per-format
 * settings sit behind shared pointers that can be swapped whole, while the shown times are static
 * and outlive an instance. KvAdsManager is such a subclass: it overrides load, show and view hooks
 * and calls the Notify functions when the network reports an ad on screen.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/base/KvPersistentSingleton.h"
#include "core/events/IKvEventListener.h"
#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "framework/ads/KvAdsEvent.h"
#include "framework/ads/KvAdsSettings.h"
#include "framework/ui/KvUIButtonEvent.h"

// The framework's advertising facade: takes KvAdsEvent requests, keeps the per-format settings, gates
// interstitials by time and level and stamps the last-shown times. Without a network behind it nothing
// is shown and a rewarded request is answered with its failure callback; a subclass attaches a network
// through the protected hooks. A concrete subclass must sit in the first scene: this class cannot be
// created on demand, and every query answers false while none exists.
class KvAds : public KvPersistentSingleton<KvAds>,
              public Korvane::Tools::Events::IKvEventListener<KvAdsEvent>,
              public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    using Action = std::function<void()>;

    static void Reflect(engine::TypeBuilder<KvAds>& r);

    void OnCreate() override;
    void OnDisable() override;
    void OnStart() override;
    void OnKvEvent(KvAdsEvent kvEventData) override;
    void OnKvEvent(KvUIButtonEvent kvEventData) override;
    virtual void ShowPrivacyOptionsForm() {}
    void OnPause(bool isPaused) override;
    void OnEnable() override;
    virtual void LoadInterstitial() {}
    virtual void ShowInterstitial(const std::string& placement, const std::string& customData,
                                  bool inGameInterstitial);
    virtual void ShowRewarded(Action onSuccess, Action onFail, const std::string& placement,
                              const std::string& customData);

    // The live instance, or null; never creates one.
    static KvAds* Live() { return _live.get(); }
    static bool IsInitialized() { return _live && _live->Initialized(); }
    // Forwards to the virtual IsInterstitialAvailable, so the answer is the subclass's; the base
    // version says false even with an instance present.
    static bool IsInterstitialAdAvailable() { return _live && _live->IsInterstitialAvailable(); }
    static bool IsRewardedAdAvailable() { return _live && _live->IsRewardedAvailable(); }
    static bool IsRewardedInterstitialAdAvailable() {
        return _live && _live->IsRewardedInterstitialAvaialble();
    }
    // Looks at enableInGameAds alone; the isEnabled setting of the format is not consulted here.
    static bool InGameInterstitialEnabled() {
        return _live && _live->interstitialAdSettings->enableInGameAds;
    }
    // Without an instance this gives 0, the same as a configured threshold of 0, so a caller that
    // must tell the two apart has to test Live() first.
    static float InGameInterstitialTimeThreshold() {
        return _live ? _live->interstitialAdSettings->inGameInterstitialTimeThreshold : 0.0f;
    }

    virtual bool IsInterstitialAvailable() const { return false; }
    virtual bool IsRewardedAvailable() const { return false; }
    virtual bool IsRewardedInterstitialAvaialble() const { return false; }
    virtual bool IsPrivacyOptionRequired() const { return false; }

    // The stored ads-disabled flag "RemoveAds" (0: ads may show).
    static int RemoveAdsPref();
    static void SetRemoveAdsPref(int value);
    // Only a stored 0 lets ads show: 1, 2 or -1 all count as disabled.
    static bool CanShowAds() { return RemoveAdsPref() == 0; }
    static bool AdsDisabled() { return !CanShowAds(); }
    static void SetRemoveAdsFlag(int valToSet) { SetRemoveAdsPref(valToSet); }

    bool Initialized() const { return _initialized; }

    // Both times are static, so they are shared by all instances and start at 0 in each run of the
    // program.
    static inline float LastTimeInterstitialShown = 0.0f;
    static inline float LastTimeAdShown = 0.0f;
    static void AddOnAdShown(const Action& fn);
    static void AddOnInterstitialAdShown(const Action& fn);
    static void AddOnRewardedAdShown(const Action& fn);
    static void ClearShownNotifications();

    static constexpr const char* GeneralGroup = "General";
    static constexpr const char* SettingsGroup = "Ads Settings";

    bool useRemoteConfig = false;
    bool hasConsent = false;
    bool noAdsBuild = false;
    // Each settings pointer starts with a default object, because the accessors below dereference
    // it without a null test. Code that replaces one must supply an object, never null.
    std::shared_ptr<KvBannerAdSettings> bannerAdSettings = std::make_shared<KvBannerAdSettings>();
    std::shared_ptr<KvInterstitialAdSettings> interstitialAdSettings =
        std::make_shared<KvInterstitialAdSettings>();
    std::shared_ptr<KvAppOpenAdSettings> appOpenAdSettings = std::make_shared<KvAppOpenAdSettings>();
    std::shared_ptr<KvRewardedInterstitialAdSettings> rewardedInterstitialSettings =
        std::make_shared<KvRewardedInterstitialAdSettings>();
    std::shared_ptr<KvMrecAdSettings> mrecAdSettings = std::make_shared<KvMrecAdSettings>();
    // KvAdsManager overwrites this when the banner is moved, so a view created later lands at the
    // last requested place.
    BannerAdPos defaultBannerPosition = BannerAdPos::Bottom;
    engine::Color defaultBannerColor{0, 0, 0, 1};
    AdViewPosition defaultMrecPosition = AdViewPosition::TopCenter;

protected:
    KvAds() = default;

    void Init();
    // Only raises the flag that SetupComplete reports; _initialized is separate and stays as it
    // was.
    void SetupAdNetwork() { _setupComplete = true; }
    bool AutoInitializeOnAwake() const { return _autoInitializeOnAwake; }
    // KvAdsManager clears this before the base OnCreate when useRemoteConfig is set, leaving the
    // call to Init to its own routine.
    void SetAutoInitializeOnAwake(bool value) { _autoInitializeOnAwake = value; }
    int NoAdsTillLevel() const { return _noAdsTillLevel; }
    void SetNoAdsTillLevel(int value) { _noAdsTillLevel = value; }
    bool SetupComplete() const { return _setupComplete; }

    // Network hooks, called once the request's gates have passed; without a network they do nothing,
    // and the rewarded ones answer with the failure callback.
    virtual void OnInitialized() {}
    virtual void CreateBannerView() {}
    virtual void ShowBannerView() {}
    virtual void HideBannerView() {}
    virtual void MoveBanner(BannerAdPos /*position*/) {}
    virtual void LoadAppOpenAd() {}
    virtual void ShowAppOpenAd() {}
    virtual void DisplayInterstitial(const std::string& /*placement*/) {}
    virtual void LoadRewardedAd() {}
    // The callbacks come by value so that an override can move them into its own storage and
    // answer after the ad has closed.
    virtual void DisplayRewarded(Action /*onSuccess*/, Action onFail, const std::string& /*placement*/);
    virtual void LoadMrecView(AdViewPosition /*position*/) {}
    virtual void ShowMrecView() {}
    virtual void HideMrecView() {}
    virtual void MoveMrec(AdViewPosition /*position*/) {}
    virtual void LoadRewardedInterstitialAd() {}
    virtual void DisplayRewardedInterstitial(Action onSuccess, Action onFail, const std::string& placement);

    // KvAdsManager calls this for interstitial, rewarded and app-open ads, and follows it with the
    // format's own function for the first two. Its banner and MREC views raise none of them.
    static void NotifyAdShown();
    static void NotifyInterstitialAdShown();
    static void NotifyRewardedAdShown();

    // These readers look at the current settings object on each call, so a swapped record takes
    // effect at the next check.
    bool hasBannerAds() const { return bannerAdSettings->isEnabled; }
    bool autoInitializeBannerAds() const { return bannerAdSettings->initializeOnStart; }
    float timeThresholdBetweenInterstitialAd() const { return interstitialAdSettings->timeThreshold; }
    bool HasAppOpenAds() const { return appOpenAdSettings->isEnabled; }
    bool autoInitializeAppOpen() const { return appOpenAdSettings->initializeOnStart; }
    bool HasRewardedInterstitialAds() const { return rewardedInterstitialSettings->isEnabled; }
    bool HasMRecAds() const { return mrecAdSettings->isEnabled; }
    bool autoInitializeMrecAds() const { return mrecAdSettings->initializeOnStart; }

private:
    // Content reads and writes the settings by value.
    KvBannerAdSettings GetBannerAdSettings() const { return *bannerAdSettings; }
    // Builds a new object instead of writing into the old one, so a holder of the previous
    // pointer, such as a remote config record, does not see the change.
    void SetBannerAdSettings(KvBannerAdSettings value) {
        bannerAdSettings = std::make_shared<KvBannerAdSettings>(value);
    }
    KvInterstitialAdSettings GetInterstitialAdSettings() const { return *interstitialAdSettings; }
    void SetInterstitialAdSettings(KvInterstitialAdSettings value) {
        interstitialAdSettings = std::make_shared<KvInterstitialAdSettings>(value);
    }
    KvAppOpenAdSettings GetAppOpenAdSettings() const { return *appOpenAdSettings; }
    void SetAppOpenAdSettings(KvAppOpenAdSettings value) {
        appOpenAdSettings = std::make_shared<KvAppOpenAdSettings>(value);
    }
    KvRewardedInterstitialAdSettings GetRewardedInterstitialSettings() const {
        return *rewardedInterstitialSettings;
    }
    void SetRewardedInterstitialSettings(KvRewardedInterstitialAdSettings value) {
        rewardedInterstitialSettings = std::make_shared<KvRewardedInterstitialAdSettings>(value);
    }
    KvMrecAdSettings GetMrecAdSettings() const { return *mrecAdSettings; }
    void SetMrecAdSettings(KvMrecAdSettings value) {
        mrecAdSettings = std::make_shared<KvMrecAdSettings>(value);
    }
    void Dispatch(const KvAdsEvent& request);

    bool _autoInitializeOnAwake = true;
    int _noAdsTillLevel = 0;
    bool _initialized = false;
    bool _setupComplete = false;
    static inline engine::Ref<KvAds> _live;
};
