/*
 * Turns simple calls, such as those bound to a button, into static KvAdsEvent requests. The
 * components hold no fields of their own and no pointer to the ads layer, so a request carries
 * everything its receiver gets from them. Most operations are one-line forwards; those that need
 * callbacks or an availability answer are defined out of line.
 */
#pragma once

#include "core/base/KvBehaviour.h"
#include "core/base/KvPersistentSingleton.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/ads/KvAdsEvent.h"

// Scene-bindable request senders: each operation raises one KvAdsEvent.
class KvAdsEventTrigger : public KvBehaviour {
public:
    static void Reflect(engine::TypeBuilder<KvAdsEventTrigger>& r);

    void ShowMrec() { KvAdsEvent::ShowMrec(); }
    void HideMrec() { KvAdsEvent::HideMrec(); }
    // The empty arguments are the placement and the custom data; the false flag marks an ordinary
    // interstitial, not an in-game one.
    void ShowInterstitial() { KvAdsEvent::ShowInterstitial({}, {}, false); }
    // Sends the same request that KvInGameInterstitials makes when its count runs out.
    void ShowInGameInterstitial() { KvAdsEvent::ShowInterstitial({}, {}, true); }
};

class KvAdDispatcher : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<KvAdDispatcher>& r);

    void ShowInterstitial() { KvAdsEvent::ShowInterstitial({}, {}, false); }
};

// A test panel's requests; the rewarded answers and availability go to its switchable log.
class KvTestAds : public KvPersistentSingleton<KvTestAds> {
public:
    static void Reflect(engine::TypeBuilder<KvTestAds>& r);

    void CreateBanner() { KvAdsEvent::CreateBanner(); }
    void LoadBanner() { KvAdsEvent::LoadBanner(); }
    void ShowBanner() { KvAdsEvent::ShowBanner(); }
    void HideBanner() { KvAdsEvent::HideBanner(); }
    // The position is passed on unchanged, unlike the fixed Top and Bottom requests of
    // KvNetworkAdTest.
    void ChangeBannerPosition(BannerAdPos bannerPos) { KvAdsEvent::ChangeBannerPosition(bannerPos); }
    void LoadAppOpen() { KvAdsEvent::LoadAppOpen(); }
    void ShowAppOpen() { KvAdsEvent::ShowAppOpen(); }
    void LoadInterstitial() { KvAdsEvent::LoadInterstitial(); }
    void LoadRewardedInterstitial() { KvAdsEvent::LoadRewardedInterstitial(); }
    void LoadRewarded() { KvAdsEvent::LoadRewarded(); }
    void ShowInterstitial() { KvAdsEvent::ShowInterstitial({}, {}, false); }
    void ShowRewarded();
    void ShowRewardedInterstitial();
    void IsInterstitialAvailable();
    void IsRewardedAvailable();
};

class KvNetworkAdTest : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<KvNetworkAdTest>& r);

    void ShowInterstitial() { KvAdsEvent::ShowInterstitial({}, {}, false); }
    void HideBanner() { KvAdsEvent::HideBanner(); }
    // There is no separate request to undo a hide; the ordinary show request serves for it.
    void UnHideBanner() { KvAdsEvent::ShowBanner(); }
    void TopBanner() { KvAdsEvent::ChangeBannerPosition(BannerAdPos::Top); }
    void BottomBanner() { KvAdsEvent::ChangeBannerPosition(BannerAdPos::Bottom); }
    void ShowRewardedAd();
    void ShowMediationTestSuite() {}
};

// Per-format placeholders for a future network.
class KvNetworkBannerAd {};
class KvNetworkInterstitial {};
class KvNetworkRewarded {};
