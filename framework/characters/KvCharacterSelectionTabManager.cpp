/*
 * Enables or disables the add-on tab buttons to suit the previewed character. On RefreshUI it
 * takes the type of each add-on page, asks the manager whether the loaded character offers it, and
 * passes the answer to the button that opens a page of that type.
 */
#include "framework/characters/KvCharacterSelectionTabManager.h"

#include "core/events/RegisterEvent.h"
#include "framework/characters/KvAddonSelectionTab.h"
#include "framework/characters/KvCharacterManager.h"

using Korvane::Tools::Events::RegisterEvent;

void KvCharacterSelectionTabManager::Reflect(engine::TypeBuilder<KvCharacterSelectionTabManager>&) {}

void KvCharacterSelectionTabManager::OnEnable() {
    // Listening starts before the base call, so a RefreshUI raised during it is heard.
    RegisterEvent::KvEventStartListening<KvCharacterManagerEvent>(this);
    KvTabManager::OnEnable();
}

void KvCharacterSelectionTabManager::OnDisable() {
    RegisterEvent::KvEventStopListening<KvCharacterManagerEvent>(this);
    KvTabManager::OnDisable();
}

void KvCharacterSelectionTabManager::OnKvEvent(KvCharacterManagerEvent e) {
    if (e.Event != KvCharacterManagerEvents::RefreshUI) return;
    KvCharacterManager* manager = KvCharacterManager::Instance();
    if (!manager) return;
    // Copied: showing a tab button can run code that changes the lists.
    const std::vector<engine::Ref<KvTabPanel>> panels = tabPanels;
    for (const engine::Ref<KvTabPanel>& panel : panels) {
        // The cast gives null for empty entries and for other pages, such as the characters' page,
        // whose buttons stay untouched.
        auto* tab = dynamic_cast<KvAddonSelectionTab*>(panel.get());
        if (tab) EnableTabButton(tab->AddonType(), manager->IsAvailableInLoadedCharacter(tab->AddonType()));
    }
}

void KvCharacterSelectionTabManager::EnableTabButton(KvCharacterAddonsType type, bool state) {
    for (const engine::Ref<KvOpenTabButton>& button : tabButtons) {
        auto* tab = button ? dynamic_cast<KvAddonSelectionTab*>(button->TabPanelToActive()) : nullptr;
        if (tab && tab->AddonType() == type) {
            button->EnableButton(state);
            // Only the first matching button is switched. Returning at once also means the live
            // list is not walked further after EnableButton may have changed it.
            return;
        }
    }
}

HC_REGISTER_TYPE(KvCharacterSelectionTabManager, KvTabManager)
