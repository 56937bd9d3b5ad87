/*
 * Keeps a tab button's highlight in step with tab clicks, and shows or hides the button on
 * request. Both kinds of event are broadcast, so each handler first works out whether the event
 * concerns this button.
 */
#include "framework/ui/KvOpenTabButton.h"

#include "core/events/RegisterEvent.h"

using Korvane::Tools::Events::RegisterEvent;

void KvOpenTabButton::Reflect(engine::TypeBuilder<KvOpenTabButton>& r) {
    r.Field("TabPanelToActive", &KvOpenTabButton::_tabPanelToActive)
        .Field("selectableObject", &KvOpenTabButton::selectableObject);
}

void KvOpenTabButton::OnEnable() {
    KvUIButton::OnEnable();
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
    RegisterEvent::KvEventStartListening<KvOpenTabButtonEvent>(this);
}

void KvOpenTabButton::OnDisable() {
    KvUIButton::OnDisable();
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
    RegisterEvent::KvEventStopListening<KvOpenTabButtonEvent>(this);
}

void KvOpenTabButton::OnKvEvent(KvUIButtonEvent kvEventData) {
    auto* tab = dynamic_cast<KvOpenTabButton*>(kvEventData.ButtonType.get());
    // Clicks on buttons that are not tabs stop here, so they leave the current highlight alone.
    if (!tab || !selectableObject) return;
    if (tab == this) {
        selectableObject->Select();
    } else {
        // Another tab was clicked; each tab clears itself, so no tab needs a list of the others.
        selectableObject->Deselect();
    }
}

void KvOpenTabButton::OnKvEvent(KvOpenTabButtonEvent kvEventData) {
    // The request reaches every listening tab button, but only the one it names may act.
    if (kvEventData.ButtonType.get() != this) return;
    if (kvEventData.Event == KvOpenTabButtonEvents::Enable) {
        EnableButton();
    } else {
        DisableButton();
    }
}

HC_REGISTER_TYPE(KvOpenTabButton, KvUIButton)
