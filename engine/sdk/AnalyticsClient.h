#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "engine/sdk/SdkService.h"
#include "engine/sdk/SdkTasks.h"

namespace engine::sdk {

// A named event parameter: text, whole number or double.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, int64_t, double> value;

    AnalyticsParameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
    AnalyticsParameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
    AnalyticsParameter(std::string n, int64_t v) : name(std::move(n)), value(v) {}
    AnalyticsParameter(std::string n, int v) : name(std::move(n)), value(int64_t{v}) {}
    AnalyticsParameter(std::string n, double v) : name(std::move(n)), value(v) {}
};

// Stand-in for the analytics client. Events are appended, one JSON object per line, to
// `<dataDir>/<analytics.fileName>` with their parameters in the order given. The dependency check
// completes on a worker thread of the client, as the real client may; its continuation must only do
// thread-safe work (logging). Workers are joined by JoinWorkers and on destruction.
class AnalyticsClient : public SdkService {
public:
    explicit AnalyticsClient(SdkContext& ctx);
    ~AnalyticsClient();

    // The check takes the configured seconds of SDK time, then its continuation runs on a worker.
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done);
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {});

    // The log file; empty when no data folder is set (events are then only counted).
    std::string FilePath() const;
    int LoggedEvents() const { return logged_; }
    void JoinWorkers();

private:
    std::mutex workersMutex_;
    std::vector<std::thread> workers_;
    int logged_ = 0;
};

}  // namespace engine::sdk
