/*
 * Paces ad breaks: a delayed request shows the timer object, waits out the countdown, then swaps
 * it for the break panel, whose button asks Ads for the interstitial.
 */
#include "services/ads/ADDelay.h"

#include "engine/object/Objects.h"
#include "services/ads/Ads.h"
#include "services/economy/GlobalData.h"

void ADDelay::Reflect(engine::TypeBuilder<ADDelay>& r) {
    r.Field("adDelayTimerGO", &ADDelay::adDelayTimerGO);
    r.Field("adDelayPanel", &ADDelay::adDelayPanel);
    r.Method("ShowInter_WithDelay", &ADDelay::ShowInter_WithDelay);
    r.Method("ShowBreakPanel", &ADDelay::ShowBreakPanel);
    r.Method("ShowInter", &ADDelay::ShowInter);
}

void ADDelay::OnStart() {
    if (!ins) ins = this;
    engine::KeepAcrossLoads(gameObject());
    // Ads::ins must already be set here; if it is still null, interstitial set-up is skipped
    // without a retry.
    if (Ads::ins) Ads::ins->InitializeInterstitialAds();
}

void ADDelay::OnDestroy() {
    StopRoutine(interDelay_cor);
}

void ADDelay::ShowInter_WithDelay() {
    if (GlobalData::AdsDisabled() != 0) return;
    // Stopping the earlier countdown makes a repeated request restart the wait: calls at 0 s and 3
    // s open the panel once, at 8 s.
    StopRoutine(interDelay_cor);
    interDelay_cor = StartRoutine(CountdownRoutine());
}

engine::Routine ADDelay::CountdownRoutine() {
    if (adDelayTimerGO) adDelayTimerGO->SetActive(true);
    co_await engine::WaitSeconds{kCountdownSeconds};
    if (adDelayTimerGO) adDelayTimerGO->SetActive(false);
    if (adDelayPanel) adDelayPanel->SetActive(true);
}

void ADDelay::ShowBreakPanel() {
    if (GlobalData::AdsDisabled() == 0 && adDelayPanel) adDelayPanel->SetActive(true);
}

void ADDelay::ShowInter() {
    if (Ads::ins) Ads::ins->ShowInterstitial();
}

HC_REGISTER_TYPE(ADDelay, engine::Behaviour)
