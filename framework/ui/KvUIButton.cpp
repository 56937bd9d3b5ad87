/*
 * Implements the shared button operations: blocking input, showing or hiding the object, and
 * broadcasting the click.
 */
#include "framework/ui/KvUIButton.h"

void KvUIButton::Reflect(engine::TypeBuilder<KvUIButton>& r) {
    // The cast picks the overload without parameters, since the bare name would be ambiguous.
    r.Method("EnableButton", static_cast<void (KvUIButton::*)()>(&KvUIButton::EnableButton))
        .Method("DisableButton", &KvUIButton::DisableButton)
        .Method("ActivateButton", &KvUIButton::ActivateButton);
}

void KvUIButton::ActivateButton(bool state) {
    // Changes only whether the button takes input; its object stays active.
    if (button) button->SetInteractable(state);
}

void KvUIButton::EnableButton(bool state) {
    gameObject()->SetActive(state);
}

void KvUIButton::EnableButton() {
    gameObject()->SetActive(true);
}

void KvUIButton::DisableButton() {
    gameObject()->SetActive(false);
}

void KvUIButton::Execute() {
    KvUIButtonEvent::Triggered(this);
}

HC_REGISTER_TYPE(KvUIButton, KvUIButtonBase)
