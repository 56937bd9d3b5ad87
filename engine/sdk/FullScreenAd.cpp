/*
 * Holds one loaded ad's state and passes its show request to the network, which it reaches only
 * while networkAlive_ hasn't expired.
 */
#include "engine/sdk/FullScreenAd.h"

#include "engine/sdk/AdNetwork.h"

namespace engine::sdk {

FullScreenAd::FullScreenAd(AdNetwork& network, NetworkAdKind kind, std::string adUnitId, ResponseInfo info,
                           double loadTime)
    : network_(&network),
      networkAlive_(network.alive_),
      kind_(kind),
      adUnitId_(std::move(adUnitId)),
      responseInfo_(std::move(info)),
      loadTime_(loadTime) {}

bool FullScreenAd::CanShow() const {
    return !shown_ && !destroyed_ && !networkAlive_.expired();
}

void FullScreenAd::Destroy() {
    destroyed_ = true;
}

void FullScreenAd::ShowAd(std::function<void(const Reward&)> onUserEarnedReward) {
    // With the network gone the call ends silently: no failure event and no reward.
    if (networkAlive_.expired()) return;
    network_->ShowFullScreen(shared_from_this(), std::move(onUserEarnedReward));
}

}  // namespace engine::sdk
