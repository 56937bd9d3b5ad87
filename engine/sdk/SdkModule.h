#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/AdOverlay.h"
#include "engine/sdk/AnalyticsClient.h"
#include "engine/sdk/AttributionClient.h"
#include "engine/sdk/HapticsPlayer.h"
#include "engine/sdk/RemoteConfigClient.h"
#include "engine/sdk/ReviewClient.h"
#include "engine/sdk/SdkContext.h"

namespace engine {

// Owns the SDK stand-ins of one engine. Their clock advances by each frame's real seconds in the input
// phase, so whatever falls due posts its callbacks to the main-thread queue drained later that frame.
// Settings come from <assets>/sdk.json; reachability from the platform bridge; the analytics and
// attribution logs go to the data folder (none for an engine with in-memory preferences and no data
// folder, as in tests, unless a test sets one on the context).
class SdkModule : public EngineModule {
public:
    SdkModule();
    ~SdkModule() override;

    // The running engine's module.
    static SdkModule& Get();

    sdk::SdkContext& Context() { return *context_; }
    sdk::AdMediation& Mediation() { return *mediation_; }
    sdk::AdNetwork& Network() { return *network_; }
    sdk::RemoteConfigClient& RemoteConfig() { return *remoteConfig_; }
    sdk::AnalyticsClient& Analytics() { return *analytics_; }
    sdk::AttributionClient& Attribution() { return *attribution_; }
    sdk::ReviewClient& Review() { return *review_; }
    sdk::HapticsPlayer& Haptics() { return haptics_; }

    // For the desktop overlay: the full-screen advertisement showing on either network, every visible
    // banner, and the close button.
    std::optional<sdk::ShowingAd> ShowingFullScreenAd() const;
    std::vector<sdk::VisibleBanner> VisibleBanners() const;
    void RequestCloseShowingAd();

    void OnInputPhase(float unscaledDt) override;
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    std::unique_ptr<sdk::SdkContext> context_;
    std::unique_ptr<sdk::AdMediation> mediation_;
    std::unique_ptr<sdk::AdNetwork> network_;
    std::unique_ptr<sdk::RemoteConfigClient> remoteConfig_;
    std::unique_ptr<sdk::AnalyticsClient> analytics_;
    std::unique_ptr<sdk::AttributionClient> attribution_;
    std::unique_ptr<sdk::ReviewClient> review_;
    sdk::HapticsPlayer haptics_;
};

}  // namespace engine
