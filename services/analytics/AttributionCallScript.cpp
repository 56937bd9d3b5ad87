/*
 * Brings up the attribution SDK and turns paid-ad reports into impression records for it. OnStart
 * settles the key, then InitSDK hands it over with two logging callbacks. Reports then come by two
 * routes: trackAdImpression fills a record from the mediation network's name and the figures it is
 * given, while HandleAdPaidEvent asks GetResponseInfo about the fallback network's ad of that kind
 * and fills the record from its ad source.
 */
#include "services/analytics/AttributionCallScript.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/object/Objects.h"
#include "engine/sdk/SdkModule.h"
#include "services/ads/AdsManager_Fallback.h"

using engine::Log;
using engine::SdkModule;
using engine::sdk::AdImpression;
using engine::sdk::AttributionConfig;

void AttributionCallScript::Reflect(engine::TypeBuilder<AttributionCallScript>& r) {
    r.Field("appKey_android", &AttributionCallScript::appKey_android);
    r.Field("appKey_ios", &AttributionCallScript::appKey_ios);
}

void AttributionCallScript::OnStart() {
    engine::KeepAcrossLoads(gameObject());
    // Only the reference is guarded: each instance that starts goes on to run InitSDK, so a second
    // one would initialise the SDK again.
    if (!instance) instance = this;
    // A key set in the scene wins over the settings. This has to come before the copy into AppKey,
    // which is what InitSDK reads.
    if (appKey_android.empty())
        appKey_android = SdkModule::Get().Context().Settings().attribution.appKeyAndroid;
    if (appKey_ios.empty()) appKey_ios = SdkModule::Get().Context().Settings().attribution.appKeyIos;
    AppKey = appKey_android;
    InitSDK();
}

// The key itself is never written to the log.
void AttributionCallScript::InitSDK() {
    Log::Info("Attribution: initialising the SDK");
    AttributionConfig config;
    config.logEnabled = true;
    config.onAttributionResult = [](int code, const std::map<std::string, std::string>& data) {
        std::string line = "Attribution result code: " + std::to_string(code);
        // The attribution data is added to the line only for code 0; any other code is logged
        // alone.
        if (code == 0)
            for (const auto& [key, value] : data) line += " " + key + "=" + value;
        Log::Info(line);
    };
    config.onInitCompleted = [](int code) {
        Log::Info("Attribution init completed, code: " + std::to_string(code));
    };
    auto& attribution = SdkModule::Get().Attribution();
    attribution.PreInit(AppKey);
    attribution.Init(AppKey, config, true);
}

void AttributionCallScript::trackAdImpression(int adtype, double ecpm) {
    Log::Info("Attribution: tracking an ad impression of type " + std::to_string(adtype));
    const std::string& platform = SdkModule::Get().Mediation().PlatformName();
    AdImpression record;
    record.ad_platform = platform;
    record.mediation_platform = platform;
    record.ad_id = "product_id";
    record.ad_type = adtype;
    record.ad_ecpm = ecpm;
    record.currency_type = "USD";
    record.is_rendered = true;
    record.customProperties = getCustomProperties();
    SdkModule::Get().Attribution().TrackAdImpression(record);
}

void AttributionCallScript::HandleAdPaidEvent(const engine::sdk::AdValue& adValue, AdType adType,
                                              int adNumber) {
    Log::Info("Attribution: paid event of " + std::to_string(adValue.valueMicros) + " micros");
    // The ad is looked up now, not passed in, so the fallback manager must still hold it when its
    // paid event arrives; otherwise no record is sent.
    const std::optional<engine::sdk::ResponseInfo> info = GetResponseInfo(adType);
    if (!info || !info->loadedAdSource) return;
    // This refers into info, which must therefore outlive the filling of the record.
    const engine::sdk::AdSourceInfo& source = *info->loadedAdSource;
    AdImpression record;
    record.ad_platform = source.name;
    record.mediation_platform = SdkModule::Get().Network().PlatformName();
    record.ad_appid = source.instanceId;
    record.ad_id = source.id;
    record.ad_type = adNumber;
    // Micros are millionths of a currency unit and the record wants the value per thousand
    // impressions, so dividing by 1000 does both steps: 2500 micros is 0.0025 for one impression
    // and 2.5 per thousand.
    record.ad_ecpm = static_cast<double>(adValue.valueMicros) / 1000.0;
    record.currency_type = adValue.currencyCode;
    record.is_rendered = true;
    Log::Info("impression attributes ecpm" + std::to_string(record.ad_ecpm));
    SdkModule::Get().Attribution().TrackAdImpression(record);
}

std::optional<engine::sdk::ResponseInfo> AttributionCallScript::GetResponseInfo(AdType adType) const {
    AdsManager_Fallback* fallback = AdsManager_Fallback::ins.get();
    if (!fallback) return std::nullopt;
    // AdType::Others equals RectBanner, so it takes the first case and yields the medium
    // rectangle's information; a case of its own would be a duplicate label.
    switch (adType) {
        case AdType::RectBanner:
            return fallback->bannerView_MidRec ? std::optional(fallback->bannerView_MidRec->GetResponseInfo())
                                               : std::nullopt;
        case AdType::Reward:
            return fallback->rewardedAd ? std::optional(fallback->rewardedAd->GetResponseInfo())
                                        : std::nullopt;
        case AdType::AppOpen:
            return fallback->appOpenAd ? std::optional(fallback->appOpenAd->GetResponseInfo()) : std::nullopt;
        case AdType::Interstitial:
            return fallback->interstitialAds ? std::optional(fallback->interstitialAds->GetResponseInfo())
                                             : std::nullopt;
        case AdType::Banner:
            return fallback->bannerView_Simple ? std::optional(fallback->bannerView_Simple->GetResponseInfo())
                                               : std::nullopt;
    }
    // Reached only by a number outside the enum, since all the named kinds return above.
    Log::Warn(std::string("GetResponseInfo not implemented for ad type: ") + AdTypeName(adType));
    return std::nullopt;
}

std::map<std::string, engine::sdk::AttributionValue> AttributionCallScript::getCustomProperties() {
    return {{"K1", std::string("V1")}, {"K2", std::string("V2")}, {"K3", int64_t{2}}};
}

HC_REGISTER_TYPE(AttributionCallScript, engine::Behaviour)
