/*
 * Writes analytics events to a JSON-lines file and runs the dependency-check callback off the
 * calling thread. CheckAndFixDependencies waits on an SDK timer, whose callback then starts a
 * thread and stores it in workers_. JoinWorkers empties that list, and workersMutex_ guards it on
 * both sides.
 */
#include "engine/sdk/AnalyticsClient.h"

#include <nlohmann/json.hpp>

#include "engine/sdk/JsonLines.h"

namespace engine::sdk {

AnalyticsClient::AnalyticsClient(SdkContext& ctx) : SdkService(ctx) {}

AnalyticsClient::~AnalyticsClient() {
    JoinWorkers();
}

void AnalyticsClient::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    const auto& s = ctx_.Settings().analytics;
    const auto status = static_cast<DependencyStatus>(s.dependencyStatus);
    After(s.dependencySeconds, [this, status, done = std::move(done)] {
        std::lock_guard lock(workersMutex_);
        workers_.emplace_back([status, done] {
            if (done) done(status);
        });
    });
}

void AnalyticsClient::JoinWorkers() {
    std::vector<std::thread> workers;
    {
        // Only the swap happens under the lock; joining after its release keeps a slow callback
        // from blocking the timer that adds a worker.
        std::lock_guard lock(workersMutex_);
        workers.swap(workers_);
    }
    for (auto& w : workers)
        if (w.joinable()) w.join();
}

std::string AnalyticsClient::FilePath() const {
    return DataFilePath(ctx_.DataDir(), ctx_.Settings().analytics.fileName);
}

void AnalyticsClient::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    ++logged_;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // A repeated name keeps its first place but takes the last value: a=1, b=2, a=3 becomes a=3,
    // b=2.
    for (const auto& p : parameters) std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    nlohmann::ordered_json line;
    line["time"] = ctx_.Now();
    line["utcMs"] = ctx_.NowEpochMs();
    line["event"] = name;
    line["params"] = std::move(params);
    AppendLine(FilePath(), line.dump());
}

}  // namespace engine::sdk
