/*
 * Turns the mediation network's revenue callbacks into analytics events. Enabling the component
 * hooks one common handler onto four ad formats, and that handler copies the unit, network, format
 * and revenue into the event. Starting it keeps its object across loads and asks the analytics
 * client to check its dependencies; events are not held back until that check ends.
 */
#include "services/analytics/AdImpressionAnalytics.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/object/Objects.h"
#include "engine/sdk/SdkModule.h"

using engine::SdkModule;
using engine::sdk::AdFormat;
using engine::sdk::AdInfo;
using engine::sdk::DependencyStatus;

void AdImpressionAnalytics::Reflect(engine::TypeBuilder<AdImpressionAnalytics>& r) {
    r.Method("WatchVideo_FreeCoins_Clicked_Event",
             &AdImpressionAnalytics::WatchVideo_FreeCoins_Clicked_Event);
    r.Method("WatchVideo_FreeCoins_Rewarded_Event",
             &AdImpressionAnalytics::WatchVideo_FreeCoins_Rewarded_Event);
    r.Method("WatchVideo_2xCoins_Clicked_Event", &AdImpressionAnalytics::WatchVideo_2xCoins_Clicked_Event);
    r.Method("WatchVideo_2xCoins_Rewarded_Event", &AdImpressionAnalytics::WatchVideo_2xCoins_Rewarded_Event);
    r.Method("SpecialMode_Start_Event", &AdImpressionAnalytics::SpecialMode_Start_Event);
    r.Method("SpecialModeButtonClickEvent", &AdImpressionAnalytics::SpecialModeButtonClickEvent);
}

void AdImpressionAnalytics::OnEnable() {
    // The flag belongs to the instance: a second component would hook its own four handlers, and
    // each payment would be logged twice.
    if (hooked_) return;
    hooked_ = true;
    auto& mediation = SdkModule::Get().Mediation();
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner, AdFormat::MRec}) {
        mediation.Callbacks(format).OnRevenuePaid.Add(
            *this, [this](const std::string& unit, const AdInfo& info) { OnAdRevenuePaidEvent(unit, info); });
    }
}

void AdImpressionAnalytics::OnStart() {
    if (!ins) ins = this;
    engine::KeepAcrossLoads(gameObject());
    // The continuation runs on the client's own thread: it may only log.
    SdkModule::Get().Analytics().CheckAndFixDependencies([](DependencyStatus status) {
        if (status != DependencyStatus::Available)
            engine::Log::Error("Could not resolve all analytics dependencies: " +
                               std::to_string(static_cast<int>(status)));
    });
}

void AdImpressionAnalytics::OnAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& info) {
    // The revenue goes out as it arrived, for a single impression: 0.002 is sent as 0.002 with
    // "USD", not multiplied by 1000 as in the attribution records.
    SdkModule::Get().Analytics().LogEvent("ad_impression",
                                          {{"ad_platform", SdkModule::Get().Mediation().PlatformName()},
                                           {"ad_source", info.networkName},
                                           {"ad_unit_name", adUnitId},
                                           {"ad_format", info.format},
                                           {"value", info.revenue},
                                           {"currency", "USD"}});
}

HC_REGISTER_TYPE(AdImpressionAnalytics, engine::Behaviour)
