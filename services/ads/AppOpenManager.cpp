/*
 * Shows an app-open advertisement from the mediation network if one is ready, and otherwise
 * requests one and lets the fallback network try.
 */
#include "services/ads/AppOpenManager.h"

#include "engine/sdk/AdMediation.h"
#include "engine/sdk/SdkModule.h"
#include "services/ads/Ads.h"
#include "services/ads/AdsManager_Fallback.h"
#include "services/economy/GlobalData.h"

using engine::sdk::AdFormat;

void AppOpenManager::Reflect(engine::TypeBuilder<AppOpenManager>& r) {
    r.Field("AppOpenAdUnitId", &AppOpenManager::AppOpenAdUnitId);
    r.Method("ShowAdIfReady", &AppOpenManager::ShowAdIfReady);
}

void AppOpenManager::ShowAdIfReady() {
    if (GlobalData::AdsDisabled() != 0 || !Ads::ins) return;
    auto& mediation = engine::SdkModule::Get().Mediation();
    const std::string& unit = Ads::ins->AppOpenUnit();
    if (mediation.IsReady(AdFormat::AppOpen, unit)) {
        mediation.Show(AdFormat::AppOpen, unit);
        return;
    }
    // The load can only serve a later call; for this one the fallback is asked instead, if an
    // instance of it has started.
    mediation.Load(AdFormat::AppOpen, unit);
    if (AdsManager_Fallback::ins) AdsManager_Fallback::ins->ShowAppOpenAd();
}

HC_REGISTER_TYPE(AppOpenManager, engine::Behaviour)
