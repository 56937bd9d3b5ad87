#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine::sdk {

// The full-screen and banner formats of the ad-mediation SDK.
enum class AdFormat { Interstitial, Rewarded, Banner, MRec, AppOpen };
inline constexpr int kAdFormatCount = 5;

// The ad kinds of the second mobile-ads SDK.
enum class NetworkAdKind {
    Banner,
    MediumRectangle,
    AdaptiveBanner,
    Interstitial,
    Rewarded,
    RewardedInterstitial,
    AppOpen
};
inline constexpr int kNetworkAdKindCount = 7;

// How one mediation format behaves: chance a load fills, seconds per load and per show, revenue.
struct MediationFormatSettings {
    double fill = 1.0;
    float loadSeconds = 1.0f;
    float showSeconds = 5.0f;
    double revenueUsd = 0.001;
    std::string formatName;
    // Networks that serve this format, taken in turn by successive fills.
    std::vector<std::string> networks;
    // Banners and medium rectangles load a new creative this often while visible.
    float refreshSeconds = 30.0f;
    std::string rewardLabel = "reward";
    int rewardAmount = 1;
};

struct MediationSettings {
    std::string sdkKey;
    std::string platformName = "mediation";
    float initSeconds = 0.5f;
    // A show the user closes early ends after this many seconds.
    float earlyCloseSeconds = 1.0f;
    std::map<std::string, std::string> adUnits;
    std::array<MediationFormatSettings, kAdFormatCount> formats;
    const MediationFormatSettings& Format(AdFormat f) const { return formats[static_cast<int>(f)]; }
    MediationFormatSettings& Format(AdFormat f) { return formats[static_cast<int>(f)]; }
};

struct AdSourceSettings {
    std::string name;
    std::string id;
    std::string instanceId;
    std::string instanceName;
};

struct NetworkFormatSettings {
    double fill = 1.0;
    float loadSeconds = 1.0f;
    float showSeconds = 5.0f;
    // Paid value per impression in micro-units of the currency.
    int64_t valueMicros = 1000;
    std::string currencyCode = "USD";
    std::vector<AdSourceSettings> adSources;
    float refreshSeconds = 30.0f;
    std::string rewardType = "reward";
    double rewardAmount = 1.0;
};

struct AdNetworkSettings {
    std::string platformName = "fallback";
    float initSeconds = 0.5f;
    float earlyCloseSeconds = 1.0f;
    std::vector<std::string> adapters;
    std::map<std::string, std::string> adUnits;
    // The network's own test units, one per ad unit name.
    std::map<std::string, std::string> testAdUnits;
    std::array<NetworkFormatSettings, kNetworkAdKindCount> formats;
    const NetworkFormatSettings& Format(NetworkAdKind k) const { return formats[static_cast<int>(k)]; }
    NetworkFormatSettings& Format(NetworkAdKind k) { return formats[static_cast<int>(k)]; }
};

struct RemoteConfigSettings {
    // The stand-in's server: a JSON object of remote values, relative to the assets folder.
    std::string serverFile = "sdk/remote_config.json";
    float dependencySeconds = 0.1f;
    float defaultsSeconds = 0.05f;
    float fetchSeconds = 0.5f;
    float activateSeconds = 0.05f;
    int dependencyStatus = 0;
    bool failFetch = false;
    double minimumFetchIntervalSeconds = 43200;
    double fetchTimeoutSeconds = 60;
    // More than maxFetches server fetches inside windowSeconds throttles the client for throttleSeconds.
    int throttleMaxFetches = 5;
    double throttleWindowSeconds = 3600;
    double throttleSeconds = 3600;
};

struct AnalyticsSettings {
    float dependencySeconds = 0.1f;
    int dependencyStatus = 0;
    std::string fileName = "analytics.jsonl";
};

struct AttributionSettings {
    std::string appKeyAndroid;
    std::string appKeyIos;
    float initSeconds = 0.3f;
    std::string fileName = "attribution.jsonl";
};

struct ReviewSettings {
    float requestSeconds = 0.3f;
    float launchSeconds = 1.0f;
    bool failRequest = false;
    bool failLaunch = false;
    // "{id}" is replaced by the application identifier.
    std::string storeUrl = "https://store.invalid/apps/details?id={id}";
};

// Everything the SDK stand-ins read from assets/sdk.json.
struct SdkSettings {
    uint32_t seed = 1;
    // Wall-clock time of the SDKs' start, in milliseconds since 1970 UTC; SDK times count from it.
    int64_t clockEpochMs = 1767225600000;
    MediationSettings mediation;
    AdNetworkSettings adNetwork;
    RemoteConfigSettings remoteConfig;
    AnalyticsSettings analytics;
    AttributionSettings attribution;
    ReviewSettings review;

    // Fields missing from the text keep their defaults; a wrong type or malformed text is an error.
    static std::optional<SdkSettings> Parse(const std::string& text, std::string* error);
    static std::optional<SdkSettings> LoadFile(const std::string& path, std::string* error);
};

const char* AdFormatKey(AdFormat format);
const char* NetworkAdKindKey(NetworkAdKind kind);

}  // namespace engine::sdk
