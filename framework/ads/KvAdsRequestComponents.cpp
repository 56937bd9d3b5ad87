/*
 * Gives four ad request components their reflected method names and holds the bodies that are too
 * long for the header. Rewarded requests leave through KvAdsEvent carrying a success and a failure
 * callback, and the answer comes back later through one of them. Availability takes another path:
 * it is read at once from the static queries of KvAds, with no event in between.
 */
#include "framework/ads/KvAdsRequestComponents.h"

#include "engine/log/Log.h"
#include "framework/ads/KvAds.h"

void KvAdsEventTrigger::Reflect(engine::TypeBuilder<KvAdsEventTrigger>& r) {
    // Each name string is written separately from its member pointer, so a C++ method can be
    // renamed while its string, and whatever looks it up, stays as it was.
    r.Method("ShowMrec", &KvAdsEventTrigger::ShowMrec)
        .Method("HideMrec", &KvAdsEventTrigger::HideMrec)
        .Method("ShowInterstitial", &KvAdsEventTrigger::ShowInterstitial)
        .Method("ShowInGameInterstitial", &KvAdsEventTrigger::ShowInGameInterstitial);
}

void KvAdDispatcher::Reflect(engine::TypeBuilder<KvAdDispatcher>& r) {
    r.Method("ShowInterstitial", &KvAdDispatcher::ShowInterstitial);
}

void KvTestAds::Reflect(engine::TypeBuilder<KvTestAds>& r) {
    // ChangeBannerPosition is the one entry here whose method takes an argument.
    r.Method("CreateBanner", &KvTestAds::CreateBanner)
        .Method("LoadBanner", &KvTestAds::LoadBanner)
        .Method("ShowBanner", &KvTestAds::ShowBanner)
        .Method("HideBanner", &KvTestAds::HideBanner)
        .Method("ChangeBannerPosition", &KvTestAds::ChangeBannerPosition)
        .Method("LoadAppOpen", &KvTestAds::LoadAppOpen)
        .Method("ShowAppOpen", &KvTestAds::ShowAppOpen)
        .Method("LoadInterstitial", &KvTestAds::LoadInterstitial)
        .Method("LoadRewardedInterstitial", &KvTestAds::LoadRewardedInterstitial)
        .Method("LoadRewarded", &KvTestAds::LoadRewarded)
        .Method("ShowInterstitial", &KvTestAds::ShowInterstitial)
        .Method("ShowRewarded", &KvTestAds::ShowRewarded)
        .Method("ShowRewardedInterstitial", &KvTestAds::ShowRewardedInterstitial)
        .Method("IsInterstitialAvailable", &KvTestAds::IsInterstitialAvailable)
        .Method("IsRewardedAvailable", &KvTestAds::IsRewardedAvailable);
}

void KvTestAds::ShowRewarded() {
    // The callbacks outlive this call, so they capture a Ref by value instead of a raw this and
    // test it before logging.
    engine::Ref<KvTestAds> self(this);
    KvAdsEvent::ShowRewarded(
        [self] {
            if (self) self->Log("OnSuccess");
        },
        [self] {
            if (self) self->Log("OnFail");
        },
        {}, {});
}

void KvTestAds::ShowRewardedInterstitial() {
    engine::Ref<KvTestAds> self(this);
    KvAdsEvent::ShowRewardedInterstitial(
        [self] {
            if (self) self->Log("OnSuccess");
        },
        [self] {
            if (self) self->Log("OnFail");
        },
        {}, {});
}

void KvTestAds::IsInterstitialAvailable() {
    Log(KvAds::IsInterstitialAdAvailable());
}

void KvTestAds::IsRewardedAvailable() {
    Log(KvAds::IsRewardedAdAvailable());
}

void KvNetworkAdTest::Reflect(engine::TypeBuilder<KvNetworkAdTest>& r) {
    r.Method("ShowInterstitial", &KvNetworkAdTest::ShowInterstitial)
        .Method("HideBanner", &KvNetworkAdTest::HideBanner)
        .Method("UnHideBanner", &KvNetworkAdTest::UnHideBanner)
        .Method("TopBanner", &KvNetworkAdTest::TopBanner)
        .Method("BottomBanner", &KvNetworkAdTest::BottomBanner)
        .Method("ShowRewardedAd", &KvNetworkAdTest::ShowRewardedAd)
        .Method("ShowMediationTestSuite", &KvNetworkAdTest::ShowMediationTestSuite);
}

void KvNetworkAdTest::ShowRewardedAd() {
    // The failure callback is null, so only a granted reward leaves a line in the log from here.
    KvAdsEvent::ShowRewarded([] { engine::Log::Info("Custom Method Called"); }, nullptr, {}, {});
}

// The second argument need not be the direct base: KvTestAds derives from
// KvPersistentSingleton<KvTestAds> but gives KvBehaviour.
HC_REGISTER_TYPE(KvAdsEventTrigger, KvBehaviour)
HC_REGISTER_TYPE(KvAdDispatcher, engine::Behaviour)
HC_REGISTER_TYPE(KvTestAds, KvBehaviour)
HC_REGISTER_TYPE(KvNetworkAdTest, engine::Behaviour)
