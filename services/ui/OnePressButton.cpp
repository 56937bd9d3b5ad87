#include "services/ui/OnePressButton.h"

#include "engine/ui/Button.h"

// Added before the base wires its click, so the button is disarmed before the record is raised.
void OnePressButton::OnEnable() {
    AddListener(this, &OnePressButton::Disarm);
    KvUIButton::OnEnable();
    if (button) button->SetInteractable(true);
}

void OnePressButton::OnDisable() {
    RemoveListener(this, &OnePressButton::Disarm);
    KvUIButton::OnDisable();
}

void OnePressButton::Disarm() {
    if (button) button->SetInteractable(false);
}

HC_REGISTER_TYPE(OnePressButton, KvUIButton)
