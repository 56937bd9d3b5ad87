/*
 * Switches a separate scene object on or off as connectivity events arrive, listening only while
 * this component is enabled.
 */
#include "framework/ui/KvNoInternetPanel.h"

#include "core/events/RegisterEvent.h"

using Korvane::Tools::Events::RegisterEvent;

void KvNoInternetPanel::Reflect(engine::TypeBuilder<KvNoInternetPanel>& r) {
    r.Field("panel", &KvNoInternetPanel::panel);
}

void KvNoInternetPanel::OnEnable() {
    RegisterEvent::KvEventStartListening<KvNoInternetPanelEvent>(this);
}

void KvNoInternetPanel::OnDisable() {
    RegisterEvent::KvEventStopListening<KvNoInternetPanelEvent>(this);
}

void KvNoInternetPanel::OnKvEvent(KvNoInternetPanelEvent kvEventData) {
    if (!panel) return;
    // EnablePanel shows the object and any other event value hides it; the activity checks skip a
    // call that would change nothing.
    if (kvEventData.Event == KvNoInternetPanelEvents::EnablePanel) {
        if (!panel->activeInHierarchy()) panel->SetActive(true);
    } else if (panel->activeInHierarchy()) {
        panel->SetActive(false);
    }
}

HC_REGISTER_TYPE(KvNoInternetPanel, KvBehaviour)
