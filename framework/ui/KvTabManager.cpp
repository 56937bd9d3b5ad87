/*
 * Runs a group of tab pages from the button broadcast. A tab click carries its button, the button
 * names its panel, and OpenTab enables that panel and disables the other listed ones. The default
 * tab takes the same path through a synthetic click sent some time after each enable.
 */
#include "framework/ui/KvTabManager.h"

#include "core/events/RegisterEvent.h"

using Korvane::Tools::Events::RegisterEvent;

void KvTabManager::Reflect(engine::TypeBuilder<KvTabManager>& r) {
    r.Field("tabButtons", &KvTabManager::tabButtons)
        .Field("tabPanels", &KvTabManager::tabPanels)
        .Field("defaultActiveButton", &KvTabManager::defaultActiveButton)
        .Field("defaultActiveButtonTriggerDelay", &KvTabManager::defaultActiveButtonTriggerDelay);
    // The first name must match the string that OnEnable passes to Invoke.
    r.Method("TriggerDefaultActiveButton", &KvTabManager::TriggerDefaultActiveButton)
        .Method("AssignTabPanels", &KvTabManager::AssignTabPanels)
        .Method("AssignTabButtons", &KvTabManager::AssignTabButtons);
}

void KvTabManager::OnEnable() {
    KvUIPanel::OnEnable();
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
    Invoke("TriggerDefaultActiveButton", defaultActiveButtonTriggerDelay);
}

void KvTabManager::OnDisable() {
    KvUIPanel::OnDisable();
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
}

void KvTabManager::TriggerDefaultActiveButton() {
    // Broadcasting instead of calling OpenTab also lets the tab buttons update their highlight.
    if (defaultActiveButton) KvUIButtonEvent::Triggered(defaultActiveButton.get());
}

// Reacts to every tab button, not only to those of its own list.
void KvTabManager::OnKvEvent(KvUIButtonEvent kvEventData) {
    auto* tab = dynamic_cast<KvOpenTabButton*>(kvEventData.ButtonType.get());
    // A tab button with no panel assigned changes no page.
    if (tab && tab->TabPanelToActive()) OpenTab(tab->TabPanelToActive());
}

void KvTabManager::OpenTab(KvTabPanel* tabPanel) {
    engine::Ref<KvTabPanel> opened(tabPanel);
    // With panels A, B and C and a click for B, B is enabled first, then A and C are disabled. A
    // panel missing from tabPanels is opened too, and then every listed one closes.
    tabPanel->EnablePanel();
    for (const engine::Ref<KvTabPanel>& panel : tabPanels) {
        if (panel && panel.get() != opened.get()) panel->DisablePanel();
    }
}

void KvTabManager::AssignTabPanels() {
    // Cleared first, so a repeated call rebuilds the list instead of adding duplicates; entries
    // from outside the children are lost.
    tabPanels.clear();
    for (KvTabPanel* panel : GetComponentsInChildren<KvTabPanel>(true)) tabPanels.emplace_back(panel);
}

void KvTabManager::AssignTabButtons() {
    tabButtons.clear();
    for (KvOpenTabButton* button : GetComponentsInChildren<KvOpenTabButton>(true))
        tabButtons.emplace_back(button);
}

HC_REGISTER_TYPE(KvTabManager, KvUIPanel)
