#include "world/player/DressUpButton.h"

#include "engine/ui/Button.h"
#include "services/game/GameManager.h"
#include "world/player/PlayerSleepEvent.h"

void DressUpButton::Reflect(engine::TypeBuilder<DressUpButton>& /*r*/) {}

GameManager* DressUpButton::Manager() {
    return GameManager::Get();
}

// Added before the base wires its click, so the button is spent before the click record goes out.
void DressUpButton::OnEnable() {
    AddListener(this, &DressUpButton::OnClicked);
    KvUIButton::OnEnable();
    if (button) button->SetInteractable(true);
}

void DressUpButton::OnDisable() {
    RemoveListener(this, &DressUpButton::OnClicked);
    KvUIButton::OnDisable();
}

void DressUpButton::OnClicked() {
    if (button) button->SetInteractable(false);
    PlayerSleepEvent::Sleep(false, false, Manager()->DressupSceneName(), true);
}

HC_REGISTER_TYPE(DressUpButton, KvUIButton)
