/*
 * Shows the buy or the select button for the previewed character. Enabling the page requests a
 * preview, and each RefreshUI makes it read the loaded character from the manager and update both
 * buttons.
 */
#include "framework/characters/KvCharacterSelectionTab.h"

#include "core/events/RegisterEvent.h"
#include "framework/characters/KvCharacterManager.h"
#include "framework/characters/KvSelectionTabPricing.h"

using Korvane::Tools::Events::RegisterEvent;

void KvCharacterSelectionTab::Reflect(engine::TypeBuilder<KvCharacterSelectionTab>& r) {
    r.Field("characterBuyButton", &KvCharacterSelectionTab::characterBuyButton)
        .Field("selectCharacterButton", &KvCharacterSelectionTab::selectCharacterButton);
}

void KvCharacterSelectionTab::OnEnable() {
    // Registered before the request below, so a RefreshUI raised in answer to it already reaches
    // this page.
    RegisterEvent::KvEventStartListening<KvCharacterManagerEvent>(this);
    KvCharacterManagerEvent::LoadCharacter(false);
}

void KvCharacterSelectionTab::OnDisable() {
    RegisterEvent::KvEventStopListening<KvCharacterManagerEvent>(this);
}

void KvCharacterSelectionTab::OnKvEvent(KvCharacterManagerEvent e) {
    if (e.Event == KvCharacterManagerEvents::RefreshUI) LoadCharacterData();
}

void KvCharacterSelectionTab::LoadCharacterData() {
    KvCharacterManager* manager = KvCharacterManager::Instance();
    KvCharacterDataSo* character = manager ? manager->LoadedCharacterData() : nullptr;
    if (!character) return;
    // The buy button is optional: without one, null stands in for both it and its character, and
    // CharacterToBuy is not called.
    KvCharacterBuyButton* buy = characterBuyButton.get();
    KvShowBuyOrSelect(buy, buy ? buy->CharacterToBuy() : nullptr, selectCharacterButton.get(), character);
}

HC_REGISTER_TYPE(KvCharacterSelectionTab, KvTabPanel)
