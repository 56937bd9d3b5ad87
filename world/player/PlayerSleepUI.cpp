/*
 * Turns events into changes on the sleep screen: a sleep event shows the eye overlay, a separate
 * UI event shows the revive button, and a press on that button reloads the scene. The handlers run
 * between enable and disable, and none of them hides an object again.
 */
#include "world/player/PlayerSleepUI.h"

#include "core/events/RegisterEvent.h"
#include "services/game/GameManager.h"
#include "world/player/ReviveButton.h"

using Korvane::Tools::Events::RegisterEvent;

void PlayerSleepUI::Reflect(engine::TypeBuilder<PlayerSleepUI>& r) {
    r.Field("eye", &PlayerSleepUI::eye);
    r.Field("reviveButton", &PlayerSleepUI::reviveButton);
}

void PlayerSleepUI::OnEnable() {
    RegisterEvent::KvEventStartListening<PlayerSleepEvent>(this);
    RegisterEvent::KvEventStartListening<PlayerSleepUIEvent>(this);
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
}

void PlayerSleepUI::OnDisable() {
    RegisterEvent::KvEventStopListening<PlayerSleepEvent>(this);
    RegisterEvent::KvEventStopListening<PlayerSleepUIEvent>(this);
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
}

void PlayerSleepUI::OnKvEvent(PlayerSleepEvent /*kvEventData*/) {
    if (eye) eye->SetActive(true);
}

void PlayerSleepUI::OnKvEvent(PlayerSleepUIEvent /*kvEventData*/) {
    if (reviveButton) reviveButton->SetActive(true);
}

void PlayerSleepUI::OnKvEvent(KvUIButtonEvent kvEventData) {
    // The record can come from other buttons too, so the runtime type picks out the revive button;
    // a null ButtonType fails the cast and is ignored as well.
    if (!dynamic_cast<ReviveButton*>(kvEventData.ButtonType.get())) return;
    if (GameManager* manager = PlayerSleep::Manager()) manager->ReloadScene();
}

HC_REGISTER_TYPE(PlayerSleepUI, engine::Behaviour)
