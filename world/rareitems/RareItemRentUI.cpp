/*
 * Shows the rent countdown between the two pickable events. The first stores the item and shows
 * the container, after which every update rewrites the text from the item's own timer; the other
 * clears the item and hides the container. No time is counted here, so the text cannot drift from
 * the rental.
 */
#include "world/rareitems/RareItemRentUI.h"

#include "core/events/RegisterEvent.h"
#include "core/utilities/KvUtilities.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Text.h"
#include "world/rareitems/RareItem.h"

using Korvane::Tools::Events::RegisterEvent;

void RareItemRentUI::Reflect(engine::TypeBuilder<RareItemRentUI>& r) {
    r.Field("rentTimerContainer", &RareItemRentUI::rentTimerContainer)
        .Field("timerText", &RareItemRentUI::timerText)
        .Field("timerTextPrefix", &RareItemRentUI::timerTextPrefix);
}

void RareItemRentUI::OnEnable() {
    RegisterEvent::KvEventStartListening<RareItemPickableEvent>(this);
}

void RareItemRentUI::OnDisable() {
    RegisterEvent::KvEventStopListening<RareItemPickableEvent>(this);
}

void RareItemRentUI::OnKvEvent(RareItemPickableEvent kvEventData) {
    if (kvEventData.Event == RareItemPickableEvents::SetRareItemPickable) {
        _item = kvEventData.RareItem;
        if (rentTimerContainer) rentTimerContainer->SetActive(true);
        // Written at once, so the container does not show an older time until the next update.
        Write();
    } else {
        _item = nullptr;
        if (rentTimerContainer) rentTimerContainer->SetActive(false);
    }
}

void RareItemRentUI::OnUpdate() {
    if (_item) Write();
}

void RareItemRentUI::Write() {
    if (_item && timerText) timerText->SetText(timerTextPrefix + KvUtilities::ToTimerString(_item->TimerValue()));
}

HC_REGISTER_TYPE(RareItemRentUI, engine::Behaviour)
