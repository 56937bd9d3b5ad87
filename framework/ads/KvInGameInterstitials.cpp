/*
 * Counts play time and requests an in-game interstitial when the threshold is reached. Each frame
 * OnUpdate passes the level state and frame time to Tick, which resets, holds or advances the
 * count; a reset event also restarts it.
 */
#include "framework/ads/KvInGameInterstitials.h"

#include "core/events/RegisterEvent.h"
#include "engine/time/Time.h"
#include "framework/ads/KvAds.h"
#include "framework/ads/KvAdsEvent.h"
#include "framework/flow/KvLevelManager.h"

using Korvane::Tools::Events::RegisterEvent;

void KvInGameInterstitials::OnEnable() {
    RegisterEvent::KvEventStartListening<KvInGameInterstitialEvent>(this);
}

void KvInGameInterstitials::OnDisable() {
    KvPersistentSingleton<KvInGameInterstitials>::OnDisable();
    RegisterEvent::KvEventStopListening<KvInGameInterstitialEvent>(this);
}

void KvInGameInterstitials::OnStart() {
    KvPersistentSingleton<KvInGameInterstitials>::OnStart();
    ResetTime();
}

void KvInGameInterstitials::OnKvEvent(KvInGameInterstitialEvent /*kvEventData*/) {
    ResetTime();
}

std::optional<int> KvInGameInterstitials::LevelState() const {
    if (KvLevelManager* levels = KvLevelManager::Instance()) return static_cast<int>(levels->LevelState());
    return std::nullopt;
}

void KvInGameInterstitials::OnUpdate() {
    Tick(LevelState(), engine::Time::deltaTime());
}

void KvInGameInterstitials::Tick(std::optional<int> levelState, float dt) {
    // No level manager holds the count where it is; only a known state other than kProgressState
    // clears it.
    if (!levelState) return;
    if (*levelState != kProgressState) {
        _timeElapsed = 0.0f;
        return;
    }
    if (!KvAds::IsInitialized() || !KvAds::InGameInterstitialEnabled()) return;
    _timeElapsed += dt;
    if (_timeElapsed >= KvAds::InGameInterstitialTimeThreshold()) {
        // The excess is dropped, not carried over: with a threshold of 20, a count of 19.99 plus a
        // 0.02 frame fires and restarts from 0, not 0.01.
        _timeElapsed = 0.0f;
        ShowInterstitialAd();
    }
}

void KvInGameInterstitials::ShowInterstitialAd() {
    KvAdsEvent::ShowInterstitial({}, {}, true);
}

HC_REGISTER_TYPE(KvInGameInterstitials, KvBehaviour)
