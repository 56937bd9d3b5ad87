/*
 * Turns two kinds of record into showing or hiding the character selection window. A click on a
 * panel button does not touch the window directly: it raises the enable or disable record, which
 * this class also listens for, so clicks and requests from other code take the same path. Both
 * subscriptions last from OnEnable to OnDisable, and an unset panel makes a request do nothing.
 */
#include "framework/characters/KvCharacterSelectionUI.h"

#include "core/events/RegisterEvent.h"
#include "framework/characters/KvCharacterSelectionPanelButton.h"

using Korvane::Tools::Events::RegisterEvent;

void KvCharacterSelectionUI::Reflect(engine::TypeBuilder<KvCharacterSelectionUI>& r) {
    r.Field("characterSelectionPanel", &KvCharacterSelectionUI::characterSelectionPanel);
}

void KvCharacterSelectionUI::OnEnable() {
    RegisterEvent::KvEventStartListening<KvCharacterSelectionUIEvent>(this);
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
}

void KvCharacterSelectionUI::OnDisable() {
    RegisterEvent::KvEventStopListening<KvCharacterSelectionUIEvent>(this);
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
}

void KvCharacterSelectionUI::OnKvEvent(KvCharacterSelectionUIEvent e) {
    if (e.Event == KvCharacterSelectionUIEvents::Enable) {
        EnableSelectionPanel();
    } else {
        DisableSelectionPanel();
    }
}

void KvCharacterSelectionUI::OnKvEvent(KvUIButtonEvent e) {
    // The cast also covers a missing button: a null pointer casts to null and the click is
    // ignored.
    auto* button = dynamic_cast<KvCharacterSelectionPanelButton*>(e.ButtonType.get());
    if (!button) return;
    if (button->ClickOpensPanel()) {
        KvCharacterSelectionUIEvent::EnableCharacterSelectionPanel();
    } else {
        KvCharacterSelectionUIEvent::DisableCharacterSelectionPanel();
    }
}

void KvCharacterSelectionUI::EnableSelectionPanel() {
    if (characterSelectionPanel) characterSelectionPanel->EnablePanel();
}

void KvCharacterSelectionUI::DisableSelectionPanel() {
    if (characterSelectionPanel) characterSelectionPanel->DisablePanel();
}

HC_REGISTER_TYPE(KvCharacterSelectionPanel, KvUIPanel)
HC_REGISTER_TYPE(KvCharacterSelectionUI, KvUIPanel)
