#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/ConfigValue.h"
#include "engine/sdk/SdkEvent.h"
#include "engine/sdk/SdkService.h"
#include "engine/sdk/SdkTasks.h"

namespace engine::sdk {

enum class LastFetchStatus { NotFetched, Success, Failure, Pending };
enum class FetchFailureReason { None, Throttled, Other };
const char* LastFetchStatusName(LastFetchStatus status);

// What the client knows of its last fetch. Times are wall-clock milliseconds since 1970 UTC.
struct ConfigInfo {
    int64_t fetchTimeMs = 0;  // last successful fetch
    LastFetchStatus lastFetchStatus = LastFetchStatus::NotFetched;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::None;
    int64_t throttledEndTimeMs = 0;
};

struct ConfigSettings {
    double fetchTimeoutSeconds = 60;
    double minimumFetchIntervalSeconds = 43200;
};

// A real-time update: the keys whose fetched values changed, or an error.
struct ConfigUpdate {
    std::vector<std::string> updatedKeys;
    std::string error;
};

// Stand-in for the remote-configuration client. The "server" is a JSON object in a file (settings:
// remoteConfig.serverFile, relative to the assets folder unless absolute). Values move from in-app
// defaults to fetched to active: a fetch reads the server, Activate makes the fetched values the ones
// reads return. Every continuation is delivered on the main thread.
class RemoteConfigClient : public SdkService {
public:
    explicit RemoteConfigClient(SdkContext& ctx);
    ~RemoteConfigClient();

    void CheckDependencies(std::function<void(DependencyStatus)> done);
    void SetDefaults(const std::map<std::string, ConfigDefault>& defaults, std::function<void()> done = {});
    void SetConfigSettings(const ConfigSettings& settings) { configSettings_ = settings; }
    const ConfigSettings& GetConfigSettings() const { return configSettings_; }

    // Fetches unless the last successful fetch is younger than the cache age (0: always the server).
    void Fetch(double cacheAgeSeconds, std::function<void(const TaskResult&)> done);
    // Fetch with the configured minimum fetch interval as the cache age.
    void Fetch(std::function<void(const TaskResult&)> done);
    // Completes with true when fetched values replaced the active ones.
    void Activate(std::function<void(bool activated)> done = {});
    const ConfigInfo& Info() const { return info_; }

    ConfigValue GetValue(const std::string& key) const;
    // Every key with a default or an active value, sorted.
    std::vector<std::string> Keys() const;
    std::vector<std::string> KeysByPrefix(const std::string& prefix) const;

    // Real-time updates; raised when the server pushes new values (PushServerUpdate in tests).
    SdkEvent<const ConfigUpdate&> OnConfigUpdate;

    // Test controls.
    void SetFailFetch(bool fail) { failFetch_ = fail; }
    // Every fetch fails as throttled until this many seconds from now.
    void ThrottleFor(double seconds);
    // Replaces the server file's content; malformed text makes fetches fail.
    void SetServerJson(std::optional<std::string> text) { serverOverride_ = std::move(text); }
    // The server notifies listeners of changed keys; the new values are fetched, not yet active.
    void PushServerUpdate();

private:
    using Values = std::map<std::string, std::string>;

    void FinishFetch(std::function<void(const TaskResult&)> done);
    std::optional<Values> ReadServer(std::string* error) const;
    void Fail(FetchFailureReason reason, const std::string& error,
              std::function<void(const TaskResult&)> done);
    std::string ServerPath() const;

    ConfigSettings configSettings_;
    Values defaults_;
    Values fetched_;
    Values active_;
    bool fetchedIsNewer_ = false;
    bool everFetched_ = false;
    double lastSuccessAt_ = 0;
    int inFlight_ = 0;
    std::vector<double> serverFetches_;
    double throttledUntil_ = -1;
    ConfigInfo info_;
    bool failFetch_ = false;
    std::optional<std::string> serverOverride_;
};

}  // namespace engine::sdk
