/*
 * Runs the offer panel from bus events. ShowItem fills in the name and icon and opens it; a claim
 * or no-thanks press closes it and raises HideItem, on which the offers manager starts its next
 * delay. Opening takes a stop of game time, and closing or disabling gives it back.
 */
#include "world/rareitems/RareItemPanel.h"

#include "core/events/RegisterEvent.h"
#include "core/time/KvGlobalTimeManagerEvent.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/KvClipsContainer.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "services/ads/ADDelay.h"
#include "services/ads/Ads.h"
#include "services/economy/GlobalData.h"
#include "world/rareitems/RareItemData.h"

using Korvane::Tools::Events::RegisterEvent;

void RareItemPanel::Reflect(engine::TypeBuilder<RareItemPanel>& r) {
    r.Field("itemNameText", &RareItemPanel::itemNameText).Field("itemIcon", &RareItemPanel::itemIcon);
}

void RareItemPanel::OnStart() {
    if (!_animator) _animator = GetComponent<engine::Animator>();
}

void RareItemPanel::OnEnable() {
    RegisterEvent::KvEventStartListening<RareItemsManagerEvent>(this);
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
}

// A panel that goes away while open (the scene is left under it) lets go of its stop.
void RareItemPanel::OnDisable() {
    RegisterEvent::KvEventStopListening<RareItemsManagerEvent>(this);
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
    _open = false;
    ReleaseTime();
}

void RareItemPanel::EnablePanel() {
    // Looked up here too, so that opening does not depend on OnStart having run.
    if (!_animator) _animator = GetComponent<engine::Animator>();
    onPanelEnable.Invoke();
    if (panelObject && !_animator) panelObject->SetActive(true);
    if (_animator) _animator->Play("Show", -1, 0.0f);
    KvSoundManagerEvent::PlayOneShot(KvClipsContainer::PanelAppear());
    _open = true;
    // Opening again while the stop is held takes no second one, so a single release balances it.
    if (!_holdsTime) {
        _holdsTime = true;
        KvGlobalTimeManagerEvent::StopTime();
    }
}

void RareItemPanel::DisablePanel() {
    onPanelDisable.Invoke();
    if (_animator) {
        _animator->Play("Hide", -1, 0.0f);
    } else if (panelObject) {
        panelObject->SetActive(false);
    }
    KvSoundManagerEvent::PlayOneShot(KvClipsContainer::PanelDisappear());
    _open = false;
    ReleaseTime();
}

void RareItemPanel::ReleaseTime() {
    // Closing and then disabling both come here; the flag lets only the first resume time.
    if (!_holdsTime) return;
    _holdsTime = false;
    KvGlobalTimeManagerEvent::DoRealTime();
}

void RareItemPanel::OnKvEvent(RareItemsManagerEvent kvEventData) {
    if (kvEventData.Event != RareItemsManagerEvents::ShowItem) return;
    RareItemData* data = kvEventData.ItemData.get();
    if (!data) return;
    if (itemNameText) itemNameText->SetText(data->name);
    if (itemIcon) {
        // Assigned even when the entry has no icon, so the previous offer's picture does not stay.
        itemIcon->sprite = data->icon;
        if (data->icon) itemIcon->SetNativeSize();
    }
    Activate(true);
}

void RareItemPanel::OnKvEvent(KvUIButtonEvent kvEventData) {
    KvUIButton* button = kvEventData.ButtonType.get();
    if (dynamic_cast<RareItemPanelNoThanksButton*>(button)) {
        // A press while the panel is closed is dropped; otherwise HideItem would restart the offer
        // delay.
        if (!_open) return;
        Activate(false);
        RareItemsManagerEvent::HideItem();
        // A setting of 1 asks for the interstitial directly; other values leave it to ADDelay.
        if (GlobalData::showInterOnClosePanel() == 1) {
            if (Ads::ins) Ads::ins->ShowInterstitial();
        } else if (ADDelay::ins) {
            ADDelay::ins->ShowInter_WithDelay();
        }
    } else if (dynamic_cast<RareItemPanelClaimButton*>(button)) {
        if (!_open) return;
        Activate(false);
        // Closing comes before the claim, so the panel's own time stop is released before the
        // video is asked for. The manager keeps the shown entry through HideItem, and ClaimItem
        // then uses it.
        RareItemsManagerEvent::HideItem();
        RareItemsManagerEvent::ClaimItem();
    }
}

void RareItemPanel::HidePanel() {
    Activate(false);
    // Raised as for the buttons, so the manager schedules the next offer; no advert is asked for
    // here.
    RareItemsManagerEvent::HideItem();
}

HC_REGISTER_TYPE(RareItemPanel, KvUIPanel)
HC_REGISTER_TYPE(RareItemPanelClaimButton, OnePressButton)
HC_REGISTER_TYPE(RareItemPanelNoThanksButton, OnePressButton)
