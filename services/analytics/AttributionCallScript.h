#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/sdk/AdNetworkTypes.h"
#include "engine/sdk/AttributionClient.h"
#include "services/analytics/AdType.h"

// Starts the attribution SDK and sends it one ad-impression record per paid advertisement of either
// network. Kept across scene loads; must exist exactly once, from the first scene on.
class AttributionCallScript : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<AttributionCallScript>& r);

    // The first instance that started.
    static inline engine::Ref<AttributionCallScript> instance;

    void OnStart() override;

    void InitSDK();
    // A mediation report; `ecpm` is the revenue in US dollars × 1000.
    void trackAdImpression(int adtype, double ecpm);
    // A fallback-network report, sent only when the network's ad of that type names its ad source.
    void HandleAdPaidEvent(const engine::sdk::AdValue& adValue, AdType adType, int adNumber);
    // The response information of the fallback network's ad of that type, if it holds one.
    std::optional<engine::sdk::ResponseInfo> GetResponseInfo(AdType adType) const;
    static std::map<std::string, engine::sdk::AttributionValue> getCustomProperties();

    const std::string& appKeyAndroidValue() const { return appKey_android; }

private:
    // Empty in a scene: the key comes from the SDK settings.
    std::string appKey_android;
    std::string appKey_ios;
    std::string AppKey;
};
