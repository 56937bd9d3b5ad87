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

// The toggle flips here, before the broadcast, rather than when the button hears its own click: the
// bus calls the listener registered last first, so the window would otherwise read the flipped value
// or the old one depending on which of the two was enabled first.
void KvCharacterSelectionPanelButton::Execute() {
    _clickOpensPanel = _openPanel;
    if (_toggleButton) _openPanel = !_openPanel;
    _broadcasting = true;
    KvUIButton::Execute();
    _broadcasting = false;
}

// Its own click needs nothing more: the flip was made as it was pressed.
void KvCharacterSelectionPanelButton::OnKvEvent(KvUIButtonEvent /*kvEventData*/) {}

HC_REGISTER_TYPE(KvCharacterSelectionPanelButton, KvUIButton)
