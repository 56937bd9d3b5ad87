/*
 * Fetches one remote number with coroutines that poll flags set by the client's callbacks. The
 * first instance to be created survives and starts the sequence: check dependencies, set the
 * default, configure the client, then fetch, activate and apply. ApplyValue is the single point
 * where a changed number is stored and announced. ForceRefresh repeats the fetch and also retries
 * a set-up that has not succeeded.
 */
#include "services/remoteconfig/RemoteConfigHandler.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>

#include "engine/log/Log.h"
#include "engine/object/Objects.h"
#include "engine/sdk/RemoteConfigClient.h"
#include "engine/sdk/SdkModule.h"
#include "engine/time/Time.h"
#include "services/economy/GlobalData.h"

using engine::Ref;
using namespace engine::sdk;

namespace {
RemoteConfigClient& Client() {
    return engine::SdkModule::Get().RemoteConfig();
}
}  // namespace

void RemoteConfigHandler::Reflect(engine::TypeBuilder<RemoteConfigHandler>& r) {
    r.Field("remoteIntKey", &RemoteConfigHandler::remoteIntKey);
    r.Field("defaultValue", &RemoteConfigHandler::defaultValue);
    r.Field("fetchOnStart", &RemoteConfigHandler::fetchOnStart);
    r.Field("minFetchIntervalSeconds", &RemoteConfigHandler::minFetchIntervalSeconds);
    r.Field("fetchTimeoutSeconds", &RemoteConfigHandler::fetchTimeoutSeconds);
    r.Method("ForceRefresh", &RemoteConfigHandler::ForceRefresh);
}

void RemoteConfigHandler::OnCreate() {
    // A later duplicate removes itself and leaves the first instance in place.
    if (_instance && _instance.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    _instance = this;
    engine::KeepAcrossLoads(gameObject());
    // Starting from the default means that a fetched value equal to it counts as no change.
    myScore_ = defaultValue;
}

void RemoteConfigHandler::OnStart() {
    // Keeps a duplicate that OnCreate has marked for destruction from starting a second sequence.
    if (_instance.get() == this) StartRoutine(StartupRoutine());
}

engine::Routine RemoteConfigHandler::StartupRoutine() {
    co_await InitializeRoutine();
    if (fetchOnStart) co_await FetchAndApplyRoutine();
}

float RemoteConfigHandler::WaitLimit() const {
    // Two seconds more than the fetch timeout leave the client time to report its own timeout
    // first: 10 gives 12, while 1 gives the minimum of 5.
    return std::max(5.0f, fetchTimeoutSeconds + 2.0f);
}

// Polls each frame; gives up after the real-time limit and carries on as if the task had finished.
engine::Routine RemoteConfigHandler::WaitFor(std::shared_ptr<bool> done) {
    // The deadline is fixed once, before the loop. A flag that is already set returns without
    // waiting a frame.
    const double giveUpAt = engine::Time::realtimeSinceStartupAsDouble() + WaitLimit();
    while (!*done && engine::Time::realtimeSinceStartupAsDouble() < giveUpAt) co_await engine::NextFrame{};
}

engine::Routine RemoteConfigHandler::InitializeRoutine() {
    if (ready_) co_return;
    // The flags are shared with the callback because it may answer after the wait has given up and
    // this routine has ended; locals would be gone by then.
    auto checked = std::make_shared<bool>(false);
    auto status = std::make_shared<DependencyStatus>(DependencyStatus::Unavailable);
    Client().CheckDependencies([checked, status](DependencyStatus s) {
        *status = s;
        *checked = true;
    });
    co_await WaitFor(checked);
    // The first test catches a wait that timed out, the second an answer other than Available.
    // Both leave ready_ false, so a later fetch tries again.
    if (!*checked || *status != DependencyStatus::Available) {
        DebugLogError("[RemoteConfigHandler] dependencies unavailable");
        co_return;
    }
    auto defaultsSet = std::make_shared<bool>(false);
    Client().SetDefaults({{remoteIntKey, int64_t{defaultValue}}}, [defaultsSet] { *defaultsSet = true; });
    co_await WaitFor(defaultsSet);
    ConfigSettings settings;
    // Raises a timeout below one second to 1, and the line after it a negative interval to 0.
    settings.fetchTimeoutSeconds = std::max(1.0f, fetchTimeoutSeconds);
    settings.minimumFetchIntervalSeconds = std::max(0.0f, minFetchIntervalSeconds);
    Client().SetConfigSettings(settings);
    ready_ = true;
}

engine::Routine RemoteConfigHandler::FetchAndApplyRoutine() {
    // After a failed start-up this is a second attempt; if it fails too, nothing is fetched.
    if (!ready_) co_await InitializeRoutine();
    if (!ready_) co_return;
    auto fetched = std::make_shared<bool>(false);
    // The result is not looked at: after a failure or a timeout the routine still activates and
    // reads whatever value the client holds.
    Client().Fetch([fetched](const TaskResult&) { *fetched = true; });
    co_await WaitFor(fetched);
    auto activated = std::make_shared<bool>(false);
    Client().Activate([activated](bool) { *activated = true; });
    co_await WaitFor(activated);
    const int64_t value = Client().GetValue(remoteIntKey).LongValue();
    // Saturates instead of cutting bits: 3000000000 becomes 2147483647, where a plain cut would
    // give -1294967296.
    const int64_t clamped =
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    ApplyValue(static_cast<int>(clamped));
}

void RemoteConfigHandler::ForceRefresh() {
    if (gameObject()->activeInHierarchy()) StartRoutine(FetchAndApplyRoutine());
}

void RemoteConfigHandler::ApplyValue(int value) {
    // An unchanged value neither writes the flag nor calls a listener.
    if (value == myScore_) return;
    DebugLog("[RemoteConfigHandler] newValue" + std::to_string(value));
    myScore_ = value;
    GlobalData::SetShowInterOnClosePanel(value);
    // Listeners may add or remove entries while being called; the copy keeps this loop valid, and
    // the change counts from the next value on.
    const auto listeners = listeners_;
    for (const auto& [token, listener] : listeners) {
        try {
            listener(value);
        } catch (const std::exception&) {
        }
    }
}

size_t RemoteConfigHandler::AddOnRemoteIntUpdated(std::function<void(int)> listener) {
    // Tokens start at 1 and go up with each listener, so removing one leaves the other tokens
    // valid.
    listeners_.emplace_back(++lastToken_, std::move(listener));
    return lastToken_;
}

void RemoteConfigHandler::RemoveOnRemoteIntUpdated(size_t token) {
    std::erase_if(listeners_, [token](const auto& entry) { return entry.first == token; });
}

void RemoteConfigHandler::DebugLog(const std::string& text) const {
    engine::Log::Info(text);
}
void RemoteConfigHandler::DebugLogError(const std::string& text) const {
    engine::Log::Error(text);
}

HC_REGISTER_TYPE(RemoteConfigHandler, engine::Behaviour)
