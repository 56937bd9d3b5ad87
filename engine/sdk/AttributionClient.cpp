/*
 * Simulates attribution start-up and logs tracked records as JSON lines. Init moves from
 * initializing_ to initialized_ through a timer, then queues the config's callbacks.
 * TrackAdImpression and Track work whatever the start-up state: each counts the record, stamps it
 * with SDK time and epoch milliseconds and appends it to the same file, where "kind" tells the two
 * shapes apart.
 */
#include "engine/sdk/AttributionClient.h"

#include <nlohmann/json.hpp>

#include "engine/sdk/JsonLines.h"
#include "engine/sdk/SdkLog.h"

namespace engine::sdk {

namespace {

using Json = nlohmann::ordered_json;

// Keeps each value's own JSON type: true stays a boolean and 5 a number, not text. Starting from
// object() makes an empty map write {} instead of null.
Json Properties(const std::map<std::string, AttributionValue>& properties) {
    Json out = Json::object();
    // A named key, not the binding: clang before 16 cannot capture structured bindings.
    for (const auto& [k, v] : properties) {
        const std::string& key = k;
        std::visit([&](const auto& x) { out[key] = x; }, v);
    }
    return out;
}

template <class T>
Json OrNull(const std::optional<T>& v) {
    return v ? Json(*v) : Json(nullptr);
}

}  // namespace

AttributionClient::AttributionClient(SdkContext& ctx) : SdkService(ctx) {}

AttributionClient::~AttributionClient() = default;

void AttributionClient::PreInit(const std::string& appKey) {
    if (appKey.empty()) SdkLogWarn("attribution: pre-initialised without an app key");
    preInitialized_ = true;
}

void AttributionClient::Init(const std::string& appKey, const AttributionConfig& config,
                             bool remoteConfigEnabled) {
    // A call during start-up or after success is dropped together with its callbacks; after an
    // invalid key both flags are false again, so Init can be retried.
    if (initialized_ || initializing_) return;
    initializing_ = true;
    remoteConfig_ = remoteConfigEnabled;
    const int code = appKey.empty() ? kInitInvalidKey : kInitOk;
    After(ctx_.Settings().attribution.initSeconds, [this, code, config] {
        // The flags change before the callbacks are queued, so a callback already sees the
        // outcome.
        initializing_ = false;
        initialized_ = code == kInitOk;
        Deliver([code, config] {
            if (config.onInitCompleted) config.onInitCompleted(code);
            if (!config.onAttributionResult) return;
            std::map<std::string, std::string> data;
            // A failed start still reports a result, with its code and an empty map.
            if (code == kInitOk) data = {{"channel", "organic"}};
            config.onAttributionResult(code, data);
        });
    });
}

std::string AttributionClient::FilePath() const {
    return DataFilePath(ctx_.DataDir(), ctx_.Settings().attribution.fileName);
}

void AttributionClient::TrackAdImpression(const AdImpression& r) {
    ++tracked_;
    Json record;
    record["ad_platform"] = r.ad_platform;
    record["mediation_platform"] = r.mediation_platform;
    record["ad_appid"] = OrNull(r.ad_appid);
    record["ad_id"] = r.ad_id;
    record["ad_type"] = r.ad_type;
    record["ad_ecpm"] = r.ad_ecpm;
    record["currency_type"] = r.currency_type;
    record["is_rendered"] = r.is_rendered;
    record["customProperties"] = r.customProperties ? Properties(*r.customProperties) : Json(nullptr);
    record["checkId"] = OrNull(r.checkId);
    Json line;
    line["time"] = ctx_.Now();
    line["utcMs"] = ctx_.NowEpochMs();
    line["kind"] = "ad_impression";
    line["record"] = std::move(record);
    AppendLine(FilePath(), line.dump());
}

void AttributionClient::Track(const std::string& eventName,
                              const std::map<std::string, AttributionValue>& properties) {
    ++tracked_;
    Json line;
    line["time"] = ctx_.Now();
    line["utcMs"] = ctx_.NowEpochMs();
    line["kind"] = "event";
    line["event"] = eventName;
    line["properties"] = Properties(properties);
    AppendLine(FilePath(), line.dump());
}

}  // namespace engine::sdk
