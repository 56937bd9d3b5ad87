#pragma once

#include <memory>
#include <string>

#include "engine/sdk/AdNetworkTypes.h"
#include "engine/sdk/AdOverlay.h"
#include "engine/sdk/SdkContext.h"
#include "engine/sdk/SdkEvent.h"
#include "engine/sdk/SdkSettings.h"

namespace engine::sdk {

class AdNetwork;

// A banner view of the second ad network: a standard banner, medium rectangle or anchored adaptive
// banner at a screen position. A loaded view shows by itself unless hidden; while visible it pays one
// impression per creative and loads a new creative every refresh period.
class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();
    bool IsVisible() const;
    bool IsLoaded() const { return loaded_; }
    bool IsDestroyed() const { return destroyed_; }
    const std::string& AdUnitId() const { return adUnitId_; }
    const AdSize& Size() const { return size_; }
    AdPosition Position() const { return position_; }
    ResponseInfo GetResponseInfo() const { return responseInfo_; }

    SdkEvent<> OnLoaded;
    SdkEvent<const AdError&> OnLoadFailed;
    SdkEvent<> OnImpression;
    SdkEvent<> OnClicked;
    SdkEvent<> OnOpened;
    SdkEvent<> OnClosed;
    SdkEvent<const AdValue&> OnPaid;

    // Test control: a tap on the visible view.
    void Click();

private:
    friend class AdNetwork;
    BannerView(AdNetwork& network, std::string adUnitId, AdSize size, AdPosition position);

    NetworkAdKind Kind() const;
    void FinishLoad();
    void PayImpression();
    bool NetworkAlive() const { return !networkAlive_.expired(); }

    AdNetwork* network_;
    std::weak_ptr<int> networkAlive_;
    std::string adUnitId_;
    AdSize size_;
    AdPosition position_;
    bool hidden_ = false;
    bool loaded_ = false;
    bool loading_ = false;
    bool destroyed_ = false;
    ResponseInfo responseInfo_;
    SdkContext::TimerId timer_ = 0;
};

}  // namespace engine::sdk
