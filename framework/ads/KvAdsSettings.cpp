/*
 * Lists the fields of the ad settings records under the names content uses to set them. Each
 * record describes itself in full, including what it inherits, and a field left out of its list is
 * not exposed by that record.
 */
#include "framework/ads/KvAdsSettings.h"

void KvBannerAdSettings::Reflect(engine::StructBuilder<KvBannerAdSettings>& r) {
    // isEnabled lives in KvAdsCommonSettings, which has no Reflect of its own, so every record
    // here lists it again. A new common field would likewise need a line in each of these
    // functions.
    r.Field("isEnabled", &KvBannerAdSettings::isEnabled)
        .Field("hasCollapsableBanner", &KvBannerAdSettings::hasCollapsableBanner)
        .Field("initializeOnStart", &KvBannerAdSettings::initializeOnStart);
}

void KvInterstitialAdSettings::Reflect(engine::StructBuilder<KvInterstitialAdSettings>& r) {
    r.Field("isEnabled", &KvInterstitialAdSettings::isEnabled)
        .Field("timeThreshold", &KvInterstitialAdSettings::timeThreshold)
        .Field("levelInterval", &KvInterstitialAdSettings::levelInterval)
        .Field("enableInGameAds", &KvInterstitialAdSettings::enableInGameAds)
        .Field("inGameInterstitialTimeThreshold", &KvInterstitialAdSettings::inGameInterstitialTimeThreshold);
}

void KvRewardedInterstitialAdSettings::Reflect(engine::StructBuilder<KvRewardedInterstitialAdSettings>& r) {
    r.Field("isEnabled", &KvRewardedInterstitialAdSettings::isEnabled);
}

void KvAppOpenAdSettings::Reflect(engine::StructBuilder<KvAppOpenAdSettings>& r) {
    r.Field("isEnabled", &KvAppOpenAdSettings::isEnabled)
        .Field("initializeOnStart", &KvAppOpenAdSettings::initializeOnStart)
        .Field("showOnFocus", &KvAppOpenAdSettings::showOnFocus)
        .Field("showInterstitialInsteadOfAppOpen", &KvAppOpenAdSettings::showInterstitialInsteadOfAppOpen)
        .Field("showRewardedInterstitialInsteadOfAppOpen",
               &KvAppOpenAdSettings::showRewardedInterstitialInsteadOfAppOpen);
}

void KvMrecAdSettings::Reflect(engine::StructBuilder<KvMrecAdSettings>& r) {
    r.Field("isEnabled", &KvMrecAdSettings::isEnabled)
        .Field("initializeOnStart", &KvMrecAdSettings::initializeOnStart);
}
