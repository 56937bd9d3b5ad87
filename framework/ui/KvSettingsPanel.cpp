/*
 * Opens or closes the settings panel when a settings button is clicked, with the button's own flag
 * choosing the direction. The panel knows the buttons by class alone, so any number of them can
 * drive it without being linked to it.
 */
#include "framework/ui/KvSettingsPanel.h"

#include "core/events/RegisterEvent.h"
#include "framework/audio/KvClipsContainer.h"
#include "framework/audio/KvSoundManagerEvent.h"

using Korvane::Tools::Events::RegisterEvent;

void KvSettingsButton::Reflect(engine::TypeBuilder<KvSettingsButton>& r) {
    // The field is registered as "OpenPanel", so authored data uses that name and not the
    // member's.
    r.Field("OpenPanel", &KvSettingsButton::_openPanel);
}

void KvSettingsPanel::OnEnable() {
    KvUIPanel::OnEnable();
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
}

void KvSettingsPanel::OnDisable() {
    KvUIPanel::OnDisable();
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
}

void KvSettingsPanel::OnKvEvent(KvUIButtonEvent kvEventData) {
    auto* button = dynamic_cast<KvSettingsButton*>(kvEventData.ButtonType.get());
    if (!button) return;
    if (button->OpenPanel()) {
        KvSoundManagerEvent::PlayOneShot(KvClipsContainer::PanelAppear());
        Activate(true);
    } else {
        // Closing goes through the same Activate call as opening.
        Activate(false);
    }
}

HC_REGISTER_TYPE(KvSettingsButton, KvUIButton)
HC_REGISTER_TYPE(KvSettingsPanel, KvUIPanel)
HC_REGISTER_TYPE(KvLevelInfoPanel, KvUIPanel)
