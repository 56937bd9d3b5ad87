/*
 * Puts the advertising components on one scene object inside a sandbox and steps them with a fixed
 * 0.05 s tick. The constructor points the shared SDK context at a scratch directory and applies
 * the caller's settings before it adds a component, so start-up already sees the tuned values. A
 * test then advances time, asks which full-screen advertisement shows, finishes it, and reads the
 * report lines from the scratch directory. The SDK itself is reached through SdkModule::Get() on
 * each call; the rig keeps no copy of it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/sdk/SdkModule.h"
#include "services/ads/Ads.h"
#include "services/ads/AdsManager_Fallback.h"
#include "services/ads/AppOpenManager.h"
#include "services/analytics/AdImpressionAnalytics.h"
#include "services/analytics/AttributionCallScript.h"
#include "support/Sandbox.h"
#include "support/ScratchDir.h"

namespace services_test {

using engine::test::ReadLines;
using engine::test::ScratchDir;

// A flag set to false leaves that component off, and the matching AdsRig pointers then stay null.
struct RigOptions {
    bool fallback = true;
    bool appOpenManager = true;
    bool reports = true;
    // Applied to the SDK settings before anything starts.
    std::function<void(engine::sdk::SdkSettings&)> tune;
};

// The run-long advertising services on one object kept across loads, on a manual clock.
class AdsRig {
public:
    static constexpr float kDt = 0.05f;

    explicit AdsRig(RigOptions options = {}) {
        engine::SdkModule& sdk = engine::SdkModule::Get();
        sdk.Context().SetDataDir(dir.path);
        if (options.tune) options.tune(sdk.Context().MutableSettings());
        services = sandbox.Create("Services");
        ads = services->AddComponent<Ads>();
        if (options.fallback) fallback = services->AddComponent<AdsManager_Fallback>();
        if (options.appOpenManager) appOpen = services->AddComponent<AppOpenManager>();
        if (options.reports) {
            attribution = services->AddComponent<AttributionCallScript>();
            analytics = services->AddComponent<AdImpressionAnalytics>();
        }
    }
    ~AdsRig() {
        // The destructor body runs before the members are destroyed, so the workers finish while
        // the scratch directory still exists.
        sdk().Analytics().JoinWorkers();
        // The log switch is shared by the whole process, so a test that turned it off must not
        // silence the next one.
        engine::Log::SetEnabled(true);
    }

    engine::SdkModule& sdk() { return engine::SdkModule::Get(); }
    engine::sdk::AdMediation& mediation() { return sdk().Mediation(); }
    engine::sdk::AdNetwork& network() { return sdk().Network(); }
    const engine::sdk::SdkSettings& settings() { return sdk().Context().Settings(); }
    std::string Unit(const char* name) { return settings().mediation.adUnits.at(name); }

    void Seconds(float seconds) { sandbox.StepSeconds(seconds, kDt); }
    // The time limit becomes a whole number of ticks: 30 s at 0.05 s is about 600 steps.
    bool Until(const std::function<bool()>& done, float maxSeconds = 30) {
        return sandbox.StepUntil(done, static_cast<int>(maxSeconds / kDt), kDt);
    }
    // Which network shows a full-screen advertisement now ("" for none).
    std::string ShowingNetwork() {
        auto showing = sdk().ShowingFullScreenAd();
        return showing ? showing->network : "";
    }
    std::string ShowingFormat() {
        auto showing = sdk().ShowingFullScreenAd();
        return showing ? showing->format : "";
    }
    // Ends the showing advertisement (with its reward) and lets its callbacks arrive.
    void FinishShowing() {
        // Both networks are told to finish, so the caller need not know which one is showing.
        mediation().CompleteShowing();
        network().CompleteShowing();
        sandbox.Step(2, kDt);
    }
    std::vector<std::string> AttributionLines() {
        return ReadLines(dir.path + "/" + settings().attribution.fileName);
    }
    std::vector<std::string> AnalyticsLines() {
        // The workers must be done before the file is read, or its last lines could be absent.
        sdk().Analytics().JoinWorkers();
        return ReadLines(dir.path + "/" + settings().analytics.fileName);
    }

    // Declared before the sandbox, so it is destroyed after it.
    ScratchDir dir;
    engine::test::Sandbox sandbox;
    engine::SceneObject* services = nullptr;
    Ads* ads = nullptr;
    AdsManager_Fallback* fallback = nullptr;
    AppOpenManager* appOpen = nullptr;
    AttributionCallScript* attribution = nullptr;
    AdImpressionAnalytics* analytics = nullptr;
};

}  // namespace services_test
