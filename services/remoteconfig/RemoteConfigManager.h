#pragma once

#include <string>

#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"

// An alternative client (nothing in the game calls it): on its first frame it fetches and stores
// "ShowInterOnClosePanel" as the ad pacing flag.
class RemoteConfigManager : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<RemoteConfigManager>& r);

    void OnStart() override;

    std::string showInterOnClosePanel = "ShowInterOnClosePanel";

private:
    void Fetch();
    void Apply();
};

// A debug client whose screen nothing draws; it keeps its log text for that screen.
class RC_Demo : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<RC_Demo>& r);

    static constexpr size_t kMaxLogLength = 16382;

    void OnStart() override;
    void FetchDataAsync();
    void FetchAndFeedData();
    void DebugLog(const std::string& text);

    const std::string& LogText() const { return logText_; }

private:
    std::string logText_;
};
