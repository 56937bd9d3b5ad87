#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/time/Routine.h"

// An alternative single-key client (nothing in the game calls it): it fetches one whole number and
// stores it as the ad pacing flag. Every wait on the client gives up after a real-time limit.
class RemoteConfigHandler : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<RemoteConfigHandler>& r);

    static RemoteConfigHandler* Instance() { return _instance.get(); }

    void OnCreate() override;
    void OnStart() override;

    int myScore() const { return myScore_; }
    bool IsReady() const { return ready_; }
    // Listeners of a changed value; a failing listener is ignored.
    size_t AddOnRemoteIntUpdated(std::function<void(int)> listener);
    void RemoveOnRemoteIntUpdated(size_t token);

    void ForceRefresh();
    void ApplyValue(int value);
    void DebugLog(const std::string& text) const;
    void DebugLogError(const std::string& text) const;

    std::string remoteIntKey = "my_integer_key";
    int defaultValue = 0;
    bool fetchOnStart = true;
    float minFetchIntervalSeconds = 3600;
    float fetchTimeoutSeconds = 10;

private:
    engine::Routine StartupRoutine();
    engine::Routine InitializeRoutine();
    engine::Routine FetchAndApplyRoutine();
    // Waits until `done` is set or the real-time limit has passed.
    engine::Routine WaitFor(std::shared_ptr<bool> done);
    float WaitLimit() const;

    static inline engine::Ref<RemoteConfigHandler> _instance;
    int myScore_ = 0;
    bool ready_ = false;
    std::vector<std::pair<size_t, std::function<void(int)>>> listeners_;
    size_t lastToken_ = 0;
};
