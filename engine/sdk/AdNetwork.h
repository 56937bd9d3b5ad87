#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/AdNetworkTypes.h"
#include "engine/sdk/AdOverlay.h"
#include "engine/sdk/BannerView.h"
#include "engine/sdk/FullScreenAd.h"
#include "engine/sdk/SdkService.h"

namespace engine::sdk {

// Stand-in for the second mobile-ads SDK. Loads hand back ad objects (or an error) after the kind's
// load seconds; a full-screen ad shows for the kind's show seconds and pays one impression; banner
// views show once loaded and pay per creative while visible. Every callback, load result and paid
// event reaches the game through the main-thread queue. One full-screen advertisement at a time.
class AdNetwork : public SdkService {
public:
    template <class T>
    using LoadCallback = std::function<void(std::shared_ptr<T> ad, const std::optional<AdError>& error)>;

    explicit AdNetwork(SdkContext& ctx);
    ~AdNetwork();

    void Initialize(std::function<void(const NetworkInitStatus&)> onComplete);
    bool IsInitialized() const { return initialized_; }
    // The SDK's executor: runs the work on the main thread in the frame's main-thread phase.
    void RunOnMainThread(std::function<void()> work);
    void SetAppPauseOnBackground(bool pause) { pauseOnBackground_ = pause; }
    bool AppPauseOnBackground() const { return pauseOnBackground_; }
    // The network's platform name, for revenue reports.
    const std::string& PlatformName() const;
    // The network's published test units, by ad unit name (settings: adNetwork.testAdUnits).
    const std::map<std::string, std::string>& TestAdUnits() const;

    void LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                            LoadCallback<InterstitialAd> done);
    void LoadRewardedAd(const std::string& adUnitId, const AdRequest& request, LoadCallback<RewardedAd> done);
    void LoadRewardedInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                                    LoadCallback<RewardedInterstitialAd> done);
    void LoadAppOpenAd(const std::string& adUnitId, const AdRequest& request, LoadCallback<AppOpenAd> done);
    // The view does nothing until LoadAd.
    std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, const AdSize& size,
                                                 AdPosition position);

    // App-state notifications; the engine reports pause and resume through NotifyAppPaused.
    SdkEvent<AppState> OnAppStateChanged;
    void NotifyAppPaused(bool paused);
    // Completes with no error (the stand-in has nothing to inspect).
    void OpenAdInspector(std::function<void(const std::optional<AdError>&)> done);

    // For the desktop overlay.
    std::optional<ShowingAd> Showing() const;
    std::vector<VisibleBanner> VisibleBanners() const;
    void RequestClose();

    // Test controls.
    NetworkAdControls& Controls(NetworkAdKind kind) { return controls_[static_cast<int>(kind)]; }
    void CompleteShowing();
    void ClickShowing();

private:
    friend class FullScreenAd;
    friend class BannerView;

    struct ShowState {
        std::shared_ptr<FullScreenAd> ad;
        std::function<void(const Reward&)> onReward;
        SdkContext::TimerId endTimer = 0;
        double endsAt = 0;
        bool closeRequested = false;
    };

    template <class T>
    void LoadFullScreen(NetworkAdKind kind, const std::string& adUnitId, LoadCallback<T> done);
    std::optional<AdError> LoadError(NetworkAdKind kind);
    ResponseInfo Serve(NetworkAdKind kind);
    AdValue PaidValue(NetworkAdKind kind) const;
    const NetworkFormatSettings& FormatSettings(NetworkAdKind kind) const;

    void ShowFullScreen(const std::shared_ptr<FullScreenAd>& ad, std::function<void(const Reward&)> onReward);
    void EndShow(bool completed);

    bool initialized_ = false;
    bool initializing_ = false;
    bool pauseOnBackground_ = false;
    std::array<NetworkAdControls, kNetworkAdKindCount> controls_;
    std::array<int, kNetworkAdKindCount> served_{};
    std::optional<ShowState> showing_;
    std::vector<std::weak_ptr<BannerView>> banners_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine::sdk
