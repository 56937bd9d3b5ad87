#pragma once

#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/sdk/MediationTypes.h"

// Sends the analytics event "ad_impression" for every paid mediation interstitial, rewarded video,
// banner and medium rectangle (never app-open). Kept across scene loads; must exist exactly once.
class AdImpressionAnalytics : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<AdImpressionAnalytics>& r);

    // The first instance that started.
    static inline engine::Ref<AdImpressionAnalytics> ins;

    void OnEnable() override;
    void OnStart() override;

    void OnAdRevenuePaidEvent(const std::string& adUnitId, const engine::sdk::AdInfo& info);

    // Reports the game offers to scenes; none sends anything.
    void Init() {}
    void WaveCountEvent(int) {}
    void LevelUpEvent(int) {}
    void LevelFailEvent(int) {}
    void VehicleResetEvent(int) {}
    void LevelStartEvent(int) {}
    void WatchVideo_FreeCoins_Clicked_Event() {}
    void WatchVideo_FreeCoins_Rewarded_Event() {}
    void WatchVideo_2xCoins_Clicked_Event() {}
    void WatchVideo_2xCoins_Rewarded_Event() {}
    void SpecialMode_Start_Event() {}
    void SpecialModeButtonClickEvent() {}

private:
    // The handlers stay for the run; a second enable must not double every event.
    bool hooked_ = false;
};
