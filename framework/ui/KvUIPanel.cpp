/*
 * Switches the panel's object on or off, with the matching callback list invoked first. Both steps
 * stand apart, so the callbacks run even when panelObject is unset.
 */
#include "framework/ui/KvUIPanel.h"

void KvUIPanel::Reflect(engine::TypeBuilder<KvUIPanel>& r) {
    r.Field("panelObject", &KvUIPanel::panelObject);
    r.Method("EnablePanel", &KvUIPanel::EnablePanel)
        .Method("DisablePanel", &KvUIPanel::DisablePanel)
        .Method("Activate", &KvUIPanel::Activate);
}

void KvUIPanel::EnablePanel() {
    // Callbacks run while the object is still in its old state.
    onPanelEnable.Invoke();
    if (panelObject) panelObject->SetActive(true);
}

void KvUIPanel::DisablePanel() {
    onPanelDisable.Invoke();
    if (panelObject) panelObject->SetActive(false);
}

void KvUIPanel::Activate(bool state) {
    if (state) {
        EnablePanel();
    } else {
        DisablePanel();
    }
}

HC_REGISTER_TYPE(KvUIPanel, KvUIPanelBase)
