/*
 * Holds the switches and thresholds of each ad format, with defaults that apply until content or
 * configuration replaces them. The per-format records share one enabled flag through a common
 * base, and KvAdsRemoteConfigData gathers five of them behind pointers.
 */
#pragma once

#include <memory>

#include "engine/reflect/TypeBuilder.h"

// Per-format settings, set per object in content.
struct KvAdsCommonSettings {
    bool isEnabled = true;
};

struct KvBannerAdSettings : KvAdsCommonSettings {
    bool hasCollapsableBanner = false;
    bool initializeOnStart = true;
    static void Reflect(engine::StructBuilder<KvBannerAdSettings>& r);
};

struct KvInterstitialAdSettings : KvAdsCommonSettings {
    float timeThreshold = 5.0f;
    int levelInterval = 1;
    bool enableInGameAds = false;
    // Separate from timeThreshold and longer by default: 20 against 5.
    float inGameInterstitialTimeThreshold = 20.0f;
    static void Reflect(engine::StructBuilder<KvInterstitialAdSettings>& r);
};

struct KvRewardedInterstitialAdSettings : KvAdsCommonSettings {
    static void Reflect(engine::StructBuilder<KvRewardedInterstitialAdSettings>& r);
};

struct KvRewardedAdSettings : KvAdsCommonSettings {};

struct KvAppOpenAdSettings : KvAdsCommonSettings {
    bool initializeOnStart = true;
    bool showOnFocus = true;
    bool showInterstitialInsteadOfAppOpen = false;
    bool showRewardedInterstitialInsteadOfAppOpen = false;
    static void Reflect(engine::StructBuilder<KvAppOpenAdSettings>& r);
};

struct KvMrecAdSettings : KvAdsCommonSettings {
    // Starts off, whereas the same switch for banners and app-open ads starts on.
    bool initializeOnStart = false;
    static void Reflect(engine::StructBuilder<KvMrecAdSettings>& r);
};

// The settings as remote configuration would carry them; the nested records are absent until filled.
struct KvAdsRemoteConfigData {
    bool enableAds = true;
    int noAdsTillLevel = 1;
    // Test each of these pointers before use. Null means the section was not supplied, which
    // differs from a supplied section whose isEnabled is false. Copying the outer record shares
    // the nested ones.
    std::shared_ptr<KvBannerAdSettings> bannerAds;
    std::shared_ptr<KvInterstitialAdSettings> interstitialAds;
    std::shared_ptr<KvRewardedInterstitialAdSettings> rewardedInterstitialAds;
    std::shared_ptr<KvAppOpenAdSettings> appOpenAds;
    std::shared_ptr<KvMrecAdSettings> mRecAds;
};
