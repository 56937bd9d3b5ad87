/*
 * Turns static calls into ad requests sent through KvEventManager. Each function fills the fields
 * its request needs in the one shared event _e, then calls Raise, which sets the kind and triggers
 * the event. The fields must be written before Raise, because the event is handed over there.
 * Nothing locks _e, so requests have to be raised from one thread.
 */
#include "framework/ads/KvAdsEvent.h"

#include "core/events/KvEventManager.h"

using Korvane::Tools::Events::KvEventManager;

KvAdsEvent KvAdsEvent::_e;

// Leaves the payload alone: a HideBanner raised after ShowRewarded still carries that placement
// and both callbacks, so a listener should read only the fields that belong to the kind.
void KvAdsEvent::Raise(KvAdEvents kind) {
    _e.Event = kind;
    KvEventManager::TriggerEvent(_e);
}

void KvAdsEvent::CreateBanner() {
    Raise(KvAdEvents::CreateBanner);
}
void KvAdsEvent::LoadBanner() {
    Raise(KvAdEvents::LoadBanner);
}
// The kind for showing a banner is UnHideBanner; the enum has no ShowBanner.
void KvAdsEvent::ShowBanner() {
    Raise(KvAdEvents::UnHideBanner);
}
void KvAdsEvent::HideBanner() {
    Raise(KvAdEvents::HideBanner);
}

void KvAdsEvent::ChangeBannerPosition(BannerAdPos bannerAdPos) {
    _e.BannerAdPosition = bannerAdPos;
    Raise(KvAdEvents::ChangeBannerPosition);
}

void KvAdsEvent::LoadAppOpen() {
    Raise(KvAdEvents::LoadAppOpen);
}
void KvAdsEvent::ShowAppOpen() {
    Raise(KvAdEvents::ShowAppOpen);
}
void KvAdsEvent::LoadInterstitial() {
    Raise(KvAdEvents::LoadInterstitial);
}

void KvAdsEvent::ShowInterstitial(std::string placement, std::string customData, bool inGameInterstitial) {
    _e.IsInGameInterstitial = inGameInterstitial;
    _e.Placement = std::move(placement);
    _e.CustomData = std::move(customData);
    Raise(KvAdEvents::ShowInterstitial);
}

void KvAdsEvent::LoadRewarded() {
    Raise(KvAdEvents::LoadRewarded);
}

void KvAdsEvent::ShowRewarded(Callback successCallback, Callback failCallback, std::string placement,
                              std::string customData) {
    // The shared event keeps both callbacks, and whatever they captured, until the next rewarded
    // or rewarded interstitial request replaces them.
    _e.OnSuccess = std::move(successCallback);
    _e.OnFail = std::move(failCallback);
    _e.Placement = std::move(placement);
    _e.CustomData = std::move(customData);
    Raise(KvAdEvents::ShowRewarded);
}

void KvAdsEvent::ShowPrivacyOptionForm() {
    Raise(KvAdEvents::ShowPrivacyOptionForm);
}

void KvAdsEvent::LoadMrec(::AdViewPosition adViewPosition) {
    _e.AdViewPosition = adViewPosition;
    Raise(KvAdEvents::LoadMrec);
}

void KvAdsEvent::ShowMrec() {
    Raise(KvAdEvents::ShowMrec);
}
void KvAdsEvent::HideMrec() {
    Raise(KvAdEvents::HideMrec);
}

void KvAdsEvent::ChangeMrecPosition(::AdViewPosition adViewPosition) {
    _e.AdViewPosition = adViewPosition;
    Raise(KvAdEvents::UpdateMrecPosition);
}

void KvAdsEvent::LoadRewardedInterstitial() {
    Raise(KvAdEvents::LoadRewardedInterstitial);
}

void KvAdsEvent::ShowRewardedInterstitial(Callback successCallback, Callback failCallback,
                                          std::string placement, std::string customData) {
    _e.OnSuccess = std::move(successCallback);
    _e.OnFail = std::move(failCallback);
    _e.Placement = std::move(placement);
    _e.CustomData = std::move(customData);
    Raise(KvAdEvents::ShowRewardedInterstitial);
}
