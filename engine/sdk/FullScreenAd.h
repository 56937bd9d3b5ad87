#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/sdk/AdNetworkTypes.h"
#include "engine/sdk/SdkEvent.h"
#include "engine/sdk/SdkSettings.h"

namespace engine::sdk {

class AdNetwork;

// One loaded full-screen advertisement of the second ad network. It shows once; afterwards CanShow
// is false and a new one must be loaded. Its callbacks arrive through the main-thread queue.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    virtual ~FullScreenAd() = default;
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    NetworkAdKind Kind() const { return kind_; }
    const std::string& AdUnitId() const { return adUnitId_; }
    // Loaded, not yet shown, not destroyed, and the network still runs.
    bool CanShow() const;
    ResponseInfo GetResponseInfo() const { return responseInfo_; }
    // SDK seconds at which the load completed.
    double LoadTime() const { return loadTime_; }
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }

    SdkEvent<> OnShown;
    SdkEvent<> OnDismissed;
    SdkEvent<const AdError&> OnFailedToShow;
    SdkEvent<> OnImpression;
    SdkEvent<> OnClicked;
    SdkEvent<const AdValue&> OnPaid;

protected:
    FullScreenAd(AdNetwork& network, NetworkAdKind kind, std::string adUnitId, ResponseInfo info,
                 double loadTime);
    void ShowAd(std::function<void(const Reward&)> onUserEarnedReward);

private:
    friend class AdNetwork;

    AdNetwork* network_;
    std::weak_ptr<int> networkAlive_;
    NetworkAdKind kind_;
    std::string adUnitId_;
    ResponseInfo responseInfo_;
    double loadTime_;
    bool shown_ = false;
    bool destroyed_ = false;
};

class InterstitialAd : public FullScreenAd {
public:
    using FullScreenAd::FullScreenAd;
    void Show() { ShowAd({}); }
};

class AppOpenAd : public FullScreenAd {
public:
    using FullScreenAd::FullScreenAd;
    void Show() { ShowAd({}); }
};

class RewardedAd : public FullScreenAd {
public:
    using FullScreenAd::FullScreenAd;
    // The reward arrives at the end of the show, before the dismissed callback; not when closed early.
    void Show(std::function<void(const Reward&)> onUserEarnedReward) {
        ShowAd(std::move(onUserEarnedReward));
    }
};

class RewardedInterstitialAd : public FullScreenAd {
public:
    using FullScreenAd::FullScreenAd;
    void Show(std::function<void(const Reward&)> onUserEarnedReward) {
        ShowAd(std::move(onUserEarnedReward));
    }
};

}  // namespace engine::sdk
