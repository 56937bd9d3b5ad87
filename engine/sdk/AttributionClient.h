#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/sdk/SdkService.h"

namespace engine::sdk {

using AttributionValue = std::variant<bool, int64_t, double, std::string>;

// The attribution SDK's ad-impression record; fields in the SDK's order, absent ones written as null.
struct AdImpression {
    std::string ad_platform;
    std::string mediation_platform;
    std::optional<std::string> ad_appid;
    std::string ad_id;
    int ad_type = 0;
    double ad_ecpm = 0;  // revenue × 1000
    std::string currency_type;
    bool is_rendered = true;
    std::optional<std::map<std::string, AttributionValue>> customProperties;
    std::optional<std::string> checkId;
};

struct AttributionConfig {
    bool logEnabled = false;
    // Result code (0 = success) and, on success, the attribution data.
    std::function<void(int code, const std::map<std::string, std::string>& data)> onAttributionResult;
    std::function<void(int code)> onInitCompleted;
};

// Stand-in for the attribution SDK. Records are appended, one JSON object per line, to
// `<dataDir>/<attribution.fileName>`. Initialisation completes after the configured seconds with code 0
// for a non-empty app key, else 1; its callbacks arrive through the main-thread queue.
class AttributionClient : public SdkService {
public:
    static constexpr int kInitOk = 0;
    static constexpr int kInitInvalidKey = 1;

    explicit AttributionClient(SdkContext& ctx);
    ~AttributionClient();

    void PreInit(const std::string& appKey);
    void Init(const std::string& appKey, const AttributionConfig& config, bool remoteConfigEnabled);
    bool IsInitialized() const { return initialized_; }
    bool IsPreInitialized() const { return preInitialized_; }
    bool RemoteConfigEnabled() const { return remoteConfig_; }

    void TrackAdImpression(const AdImpression& record);
    // A plain event with properties.
    void Track(const std::string& eventName, const std::map<std::string, AttributionValue>& properties = {});

    std::string FilePath() const;
    int TrackedRecords() const { return tracked_; }

private:
    bool preInitialized_ = false;
    bool initializing_ = false;
    bool initialized_ = false;
    bool remoteConfig_ = false;
    int tracked_ = 0;
};

}  // namespace engine::sdk
