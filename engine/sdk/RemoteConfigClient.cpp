/*
 * Plays a remote-configuration service on the SDK clock, reading a JSON object from a file or an
 * override string. SetDefaults fills defaults_ at once, a completed fetch or a pushed update
 * replaces fetched_, and Activate copies fetched_ into active_. Lookups try active_ and then
 * defaults_, so fetched values stay invisible until an activation has run. Fetch handles caching
 * and the timeout, then FinishFetch applies throttling, connectivity and the read when the latency
 * has passed. Both record their outcome in info_ before the callback is delivered.
 */
#include "engine/sdk/RemoteConfigClient.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/sdk/SdkLog.h"

namespace engine::sdk {

// NotFetched leaves the switch and shares the final return with values outside the enum.
const char* LastFetchStatusName(LastFetchStatus status) {
    switch (status) {
        case LastFetchStatus::Success:
            return "Success";
        case LastFetchStatus::Failure:
            return "Failure";
        case LastFetchStatus::Pending:
            return "Pending";
        case LastFetchStatus::NotFetched:
            break;
    }
    return "NotFetched";
}

// These three settings are copied here, so later changes to them in the context have no effect;
// the delays are read from the context at each call.
RemoteConfigClient::RemoteConfigClient(SdkContext& ctx) : SdkService(ctx) {
    const auto& s = ctx.Settings().remoteConfig;
    configSettings_.fetchTimeoutSeconds = s.fetchTimeoutSeconds;
    configSettings_.minimumFetchIntervalSeconds = s.minimumFetchIntervalSeconds;
    failFetch_ = s.failFetch;
}

RemoteConfigClient::~RemoteConfigClient() = default;

void RemoteConfigClient::CheckDependencies(std::function<void(DependencyStatus)> done) {
    const auto& s = ctx_.Settings().remoteConfig;
    // The status is taken at the call, so a settings change during the delay does not alter the
    // answer.
    const auto status = static_cast<DependencyStatus>(s.dependencyStatus);
    After(s.dependencySeconds, [this, status, done = std::move(done)] {
        Deliver([status, done] {
            if (done) done(status);
        });
    });
}

void RemoteConfigClient::SetDefaults(const std::map<std::string, ConfigDefault>& defaults,
                                     std::function<void()> done) {
    // Defaults merge by key and are readable at once, before done runs. A second call overwrites
    // the keys it names and keeps the others.
    for (const auto& [key, value] : defaults) defaults_[key] = ConfigDefaultText(value);
    After(ctx_.Settings().remoteConfig.defaultsSeconds, [this, done = std::move(done)] {
        Deliver([done] {
            if (done) done();
        });
    });
}

void RemoteConfigClient::Fetch(std::function<void(const TaskResult&)> done) {
    Fetch(configSettings_.minimumFetchIntervalSeconds, std::move(done));
}

void RemoteConfigClient::Fetch(double cacheAgeSeconds, std::function<void(const TaskResult&)> done) {
    // With a cache age of 43200, a success at second 100 answers calls until second 43300. Failed
    // fetches do not move lastSuccessAt_, so a retry after a failure is not held back by that
    // failure.
    if (everFetched_ && cacheAgeSeconds > 0 && ctx_.Now() - lastSuccessAt_ < cacheAgeSeconds) {
        // Served from the cache: nothing reaches the server and the info stays as it was.
        Deliver([done = std::move(done)] {
            if (done) done(TaskResult{});
        });
        return;
    }
    // Counts overlapping fetches, so one that ends leaves the status Pending while another is
    // waiting. Each path below must decrement exactly once, before the status is set.
    ++inFlight_;
    info_.lastFetchStatus = LastFetchStatus::Pending;
    const double latency = ctx_.Settings().remoteConfig.fetchSeconds;
    const double timeout = std::max(0.0, configSettings_.fetchTimeoutSeconds);
    // The latency is known up front, so the outcome is chosen here. A latency of 5 with a timeout
    // of 3 fails after 3 seconds, without reading the server or counting toward throttling; equal
    // values still go through.
    if (latency > timeout) {
        After(timeout, [this, done = std::move(done)]() mutable {
            --inFlight_;
            Fail(FetchFailureReason::Other, "the fetch timed out", std::move(done));
        });
        return;
    }
    After(latency, [this, done = std::move(done)]() mutable {
        --inFlight_;
        FinishFetch(std::move(done));
    });
}

void RemoteConfigClient::Fail(FetchFailureReason reason, const std::string& error,
                              std::function<void(const TaskResult&)> done) {
    info_.lastFetchStatus = inFlight_ > 0 ? LastFetchStatus::Pending : LastFetchStatus::Failure;
    info_.lastFetchFailureReason = reason;
    Deliver([done = std::move(done), error] {
        if (done) done(TaskResult{TaskStatus::Faulted, error});
    });
}

// Runs when the latency has passed, so throttling, connectivity and the server's content are
// judged at arrival and not at the call. The order of the checks decides which attempts count
// toward throttling.
void RemoteConfigClient::FinishFetch(std::function<void(const TaskResult&)> done) {
    const auto& s = ctx_.Settings().remoteConfig;
    const double now = ctx_.Now();
    // A fetch rejected here is not recorded, so retrying during a throttle does not lengthen it.
    if (now < throttledUntil_) return Fail(FetchFailureReason::Throttled, "fetch throttled", std::move(done));
    // Sliding window: with 60 seconds, a fetch made at second 10 stops counting at second 70.
    std::erase_if(serverFetches_, [&](double t) { return now - t >= s.throttleWindowSeconds; });
    // With a maximum of 5, five fetches inside the window pass and the sixth starts the throttle.
    // Zero or less turns the limit off.
    if (s.throttleMaxFetches > 0 && static_cast<int>(serverFetches_.size()) >= s.throttleMaxFetches) {
        throttledUntil_ = now + s.throttleSeconds;
        info_.throttledEndTimeMs = ctx_.Settings().clockEpochMs + std::llround(throttledUntil_ * 1000.0);
        return Fail(FetchFailureReason::Throttled, "fetch throttled", std::move(done));
    }
    // An offline attempt never reaches the server, so it does not count toward throttling.
    if (!ctx_.IsOnline()) return Fail(FetchFailureReason::Other, "no internet connection", std::move(done));
    // Recorded before the refusal and the read, so attempts that fail there still count.
    serverFetches_.push_back(now);
    if (failFetch_) return Fail(FetchFailureReason::Other, "the server refused the fetch", std::move(done));
    std::string error;
    auto values = ReadServer(&error);
    if (!values) {
        SdkLogWarn("remote config: " + error);
        return Fail(FetchFailureReason::Other, error, std::move(done));
    }
    // The whole map is replaced, so keys the server no longer has disappear. The flag is set even
    // when the values are identical, and the next Activate then reports true.
    fetched_ = std::move(*values);
    fetchedIsNewer_ = true;
    everFetched_ = true;
    lastSuccessAt_ = now;
    info_.fetchTimeMs = ctx_.NowEpochMs();
    info_.lastFetchStatus = inFlight_ > 0 ? LastFetchStatus::Pending : LastFetchStatus::Success;
    info_.lastFetchFailureReason = FetchFailureReason::None;
    Deliver([done = std::move(done)] {
        if (done) done(TaskResult{});
    });
}

void RemoteConfigClient::ThrottleFor(double seconds) {
    // Replaces a running throttle and can shorten it; zero ends it at once, because the check in
    // FinishFetch is strict.
    throttledUntil_ = ctx_.Now() + std::max(0.0, seconds);
    info_.throttledEndTimeMs = ctx_.Settings().clockEpochMs + std::llround(throttledUntil_ * 1000.0);
}

std::string RemoteConfigClient::ServerPath() const {
    const std::string& file = ctx_.Settings().remoteConfig.serverFile;
    if (!file.empty() && file.front() == '/') return file;
    return ctx_.AssetsDir().empty() ? file : ctx_.AssetsDir() + "/" + file;
}

std::optional<RemoteConfigClient::Values> RemoteConfigClient::ReadServer(std::string* error) const {
    std::string text;
    if (serverOverride_) {
        text = *serverOverride_;
    } else {
        std::ifstream in(ServerPath(), std::ios::binary);
        if (!in) {
            *error = "cannot read the server file " + ServerPath();
            return std::nullopt;
        }
        std::stringstream buffer;
        buffer << in.rdbuf();
        text = buffer.str();
    }
    // With exceptions turned off, malformed text gives a discarded value, which is handled as an
    // error below.
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        *error = "the server's values are not a JSON object";
        return std::nullopt;
    }
    Values values;
    // Strings are stored without quotes, anything else as its JSON text: "on" becomes on, true
    // becomes true, and a nested object stays compact JSON.
    for (const auto& [key, value] : j.items())
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return values;
}

void RemoteConfigClient::Activate(std::function<void(bool)> done) {
    After(ctx_.Settings().remoteConfig.activateSeconds, [this, done = std::move(done)] {
        // Read after the delay, so a fetch that finishes while the activation waits is included.
        // Without newer values active_ is left alone and done gets false.
        const bool activated = fetchedIsNewer_;
        if (activated) active_ = fetched_;
        fetchedIsNewer_ = false;
        Deliver([done, activated] {
            if (done) done(activated);
        });
    });
}

ConfigValue RemoteConfigClient::GetValue(const std::string& key) const {
    if (const auto it = active_.find(key); it != active_.end()) return {it->second, ValueSource::Remote};
    if (const auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ValueSource::Default};
    return {};
}

std::vector<std::string> RemoteConfigClient::Keys() const {
    // The set merges keys present in both maps and gives the sorted order.
    std::set<std::string> keys;
    for (const auto& [k, v] : defaults_) keys.insert(k);
    for (const auto& [k, v] : active_) keys.insert(k);
    return {keys.begin(), keys.end()};
}

std::vector<std::string> RemoteConfigClient::KeysByPrefix(const std::string& prefix) const {
    auto keys = Keys();
    // Searching backwards from position 0 can only match at the start, so an empty prefix keeps
    // every key.
    std::erase_if(keys, [&](const std::string& k) { return k.rfind(prefix, 0) != 0; });
    return keys;
}

// Acts at once, without latency, throttling or the offline check. A failed read leaves the fetched
// values and info_ untouched and only reports the error.
void RemoteConfigClient::PushServerUpdate() {
    std::string error;
    auto values = ReadServer(&error);
    ConfigUpdate update;
    if (!values) {
        update.error = error;
    } else {
        // The comparison is with fetched_, not active_, and must come before the move below. From
        // {a:1, b:2} to {a:1, c:3} it lists c as new, then b as removed.
        for (const auto& [k, v] : *values) {
            const auto it = fetched_.find(k);
            if (it == fetched_.end() || it->second != v) update.updatedKeys.push_back(k);
        }
        for (const auto& [k, v] : fetched_)
            if (!values->count(k)) update.updatedKeys.push_back(k);
        fetched_ = std::move(*values);
        fetchedIsNewer_ = true;
        everFetched_ = true;
        // A push counts as a successful fetch for the cache age, so a Fetch soon after it may be
        // answered from the cache.
        lastSuccessAt_ = ctx_.Now();
        info_.fetchTimeMs = ctx_.NowEpochMs();
    }
    Deliver([this, update] { OnConfigUpdate.Invoke(update); });
}

}  // namespace engine::sdk
