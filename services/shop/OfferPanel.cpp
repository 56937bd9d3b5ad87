/*
 * Closes an offer on a No-thanks press and trades a rewarded video for fish. Presses arrive as
 * button events while the panel is enabled. OfferFishesOnAd passes each event to the base first,
 * then starts the video on a claim press; the video's reward callback ends in OnOfferBought, which
 * closes the panel and pays.
 */
#include "services/shop/OfferPanel.h"

#include "core/events/RegisterEvent.h"
#include "core/utilities/KvUtilities.h"
#include "engine/object/Ref.h"
#include "services/ads/Ads.h"
#include "services/economy/PlayerPrefManager.h"
#include "services/shop/OfferButtons.h"

using Korvane::Tools::Events::RegisterEvent;

void OfferPanel::OnEnable() {
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
}

void OfferPanel::OnDisable() {
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
}

void OfferPanel::OnKvEvent(KvUIButtonEvent kvEventData) {
    if (dynamic_cast<OfferPanelNoThanksButton*>(kvEventData.ButtonType.get())) Activate(false);
}

void OfferPanel::OnOfferBought() {
    Activate(false);
}

void OfferFishesOnAd::Reflect(engine::TypeBuilder<OfferFishesOnAd>& r) {
    r.Field("fishesAmount", &OfferFishesOnAd::fishesAmount);
}

void OfferFishesOnAd::OnKvEvent(KvUIButtonEvent kvEventData) {
    OfferPanel::OnKvEvent(kvEventData);
    if (!dynamic_cast<OfferFishesOnAdClaimButton*>(kvEventData.ButtonType.get()) || !Ads::ins) return;
    // The callback runs later, so it holds a Ref and tests it before use.
    engine::Ref<OfferFishesOnAd> self(this);
    Ads::ins->ShowRVideo(
        [self] {
            if (self) self->OnOfferBought();
        },
        [] { KvUtilities::ShowToast("Ad not available!", KvUtilities::ToastLength::LENGTH_SHORT); });
}

void OfferFishesOnAd::OnOfferBought() {
    OfferPanel::OnOfferBought();
    // Reads the balance at payout, so 50 fish become 250 with the default amount.
    PlayerPrefManager::SetCurrencyFish(PlayerPrefManager::CurrencyFish() + fishesAmount);
}

HC_REGISTER_TYPE(OfferPanel, KvUIPanel)
HC_REGISTER_TYPE(OfferFishesOnAd, OfferPanel)
