#pragma once

#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/sdk/SdkTasks.h"

namespace engine {
class Text;
namespace sdk {
class RemoteConfigClient;
struct ConfigUpdate;
}  // namespace sdk
}  // namespace engine

// The live remote-configuration client: in-app defaults at start-up, and on request a fetch without
// cache whose values, once activated, are copied into the two stored flags. Behaviour reads only the
// flags. Kept across scene loads; must exist exactly once, from the first scene on.
class RC_Manager : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<RC_Manager>& r);

    // The first instance that started.
    static inline engine::Ref<RC_Manager> Instence;

    void OnStart() override;

    void FetchAndFeedData();
    void FetchComplete(const engine::sdk::TaskResult& task);
    void FeedData();
    void DebugLog(const std::string& text) const;
    void DisplayAllKeys();
    void EnableAutoFetch();
    void DisableAutoFetch();
    void ConfigUpdateListenerEventHandler(const engine::sdk::ConfigUpdate& args);

    int FetchedValue() const { return fetchedValue; }
    int RemoveAdsFetchedValue() const { return removeAds_FV; }
    int DependencyStatus() const { return dependencyStatus; }

private:
    engine::sdk::RemoteConfigClient& Client() const;
    void FetchDataAsync();
    void ApplyDefaults();

    int fetchedValue = 0;
    int removeAds_FV = 0;
    // Unavailable until the dependency check completes.
    int dependencyStatus = 7;
    engine::Ref<engine::Text> valueTxt;
    uint64_t autoFetchToken_ = 0;
};

// "yyyy-MM-dd HH:mm:ss" (UTC) of a time in milliseconds since 1970.
std::string RemoteConfigTimeText(int64_t epochMs);
