#include "framework/characters/KvCharacterSelectionPanelButton.h"

#include "core/events/RegisterEvent.h"

using Korvane::Tools::Events::RegisterEvent;

void KvCharacterSelectionPanelButton::Reflect(engine::TypeBuilder<KvCharacterSelectionPanelButton>& r) {
    r.Field("OpenPanel", &KvCharacterSelectionPanelButton::_openPanel)
        .Field("ToggleButton", &KvCharacterSelectionPanelButton::_toggleButton);
    r.Method("SetOpenPanel", &KvCharacterSelectionPanelButton::SetOpenPanel);
}

void KvCharacterSelectionPanelButton::OnEnable() {
    KvUIButton::OnEnable();
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
}

void KvCharacterSelectionPanelButton::OnDisable() {
    KvUIButton::OnDisable();
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
}

void KvCharacterSelectionPanelButton::OnKvEvent(KvUIButtonEvent e) {
    if (e.ButtonType.get() == this && _toggleButton) _openPanel = !_openPanel;
}

HC_REGISTER_TYPE(KvCharacterSelectionPanelButton, KvUIButton)
