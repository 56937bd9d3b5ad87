#include "world/player/PlayerSleepUI.h"

#include "core/events/RegisterEvent.h"
#include "engine/ui/Button.h"
#include "framework/flow/KvGameManager.h"

using Korvane::Tools::Events::RegisterEvent;

void ReviveButton::OnEnable() {
    AddListener(this, &ReviveButton::OnClicked);
    KvUIButton::OnEnable();
    if (button) button->SetInteractable(true);
}

void ReviveButton::OnDisable() {
    RemoveListener(this, &ReviveButton::OnClicked);
    KvUIButton::OnDisable();
}

void ReviveButton::OnClicked() {
    if (button) button->SetInteractable(false);
}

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
    if (!dynamic_cast<ReviveButton*>(kvEventData.ButtonType.get())) return;
    if (KvGameManager* manager = KvGameManager::Instance()) manager->ReloadScene();
}

HC_REGISTER_TYPE(ReviveButton, KvUIButton)
HC_REGISTER_TYPE(PlayerSleepUI, engine::Behaviour)
