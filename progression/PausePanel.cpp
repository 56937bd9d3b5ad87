/*
 * Opens and closes the pause panel in answer to button events, and holds game time and the cursor
 * while it is open. The event carries only the pressed button, so casts to the button classes
 * decide the action. _open guards the pairing: opening takes the stop once, and hiding or
 * disabling gives it back through Release.
 */
#include "progression/PausePanel.h"

#include "core/events/RegisterEvent.h"
#include "core/time/KvGlobalTimeManagerEvent.h"
#include "framework/audio/KvClipsContainer.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "services/game/GameManager.h"

using Korvane::Tools::Events::RegisterEvent;

void PauseButton::Reflect(engine::TypeBuilder<PauseButton>& r) {
    r.Field("OpenPanel", &PauseButton::openPanel);
}

GameManager* PausePanel::Manager() {
    return GameManager::Get();
}

void PausePanel::OnEnable() {
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
}

void PausePanel::OnDisable() {
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
    if (_open) Release();
}

// The panel holds one stop at most, so a second opening or closing never touches a stop that
// another panel holds.
void PausePanel::EnablePanel() {
    KvUIPanel::EnablePanel();
    if (_open) return;
    _open = true;
    // Saved before it is changed; a repeated opening must not get here, or None would replace the
    // mode to restore.
    _cursorBefore = engine::Cursor::lockState();
    engine::Cursor::SetLockState(engine::CursorLockMode::None);
    KvGlobalTimeManagerEvent::StopTime();
}

void PausePanel::DisablePanel() {
    KvUIPanel::DisablePanel();
    // Hiding an already closed panel still runs the hide callbacks but releases nothing.
    if (_open) Release();
}

void PausePanel::Release() {
    _open = false;
    engine::Cursor::SetLockState(_cursorBefore);
    KvGlobalTimeManagerEvent::DoRealTime();
}

void PausePanel::OnKvEvent(KvUIButtonEvent kvEventData) {
    KvUIButton* button = kvEventData.ButtonType.get();
    if (auto* pause = dynamic_cast<PauseButton*>(button)) {
        if (pause->OpenPanel()) {
            KvSoundManagerEvent::PlayOneShot(KvClipsContainer::PanelAppear());
            EnablePanel();
        } else {
            DisablePanel();
        }
    } else if (dynamic_cast<HomeButton*>(button)) {
        // Closing first resumes time and restores the cursor before the menu load is requested.
        DisablePanel();
        Manager()->LoadMenu(true);
    }
}

HC_REGISTER_TYPE(PauseButton, KvUIButton)
HC_REGISTER_TYPE(HomeButton, KvUIButton)
HC_REGISTER_TYPE(PausePanel, KvUIPanel)
