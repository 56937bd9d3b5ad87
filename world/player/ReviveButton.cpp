#include "world/player/ReviveButton.h"

#include "engine/ui/Button.h"

void ReviveButton::Reflect(engine::TypeBuilder<ReviveButton>& /*r*/) {}

// Added before the base wires its click, so the button is spent before the click record goes out.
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

HC_REGISTER_TYPE(ReviveButton, KvUIButton)
