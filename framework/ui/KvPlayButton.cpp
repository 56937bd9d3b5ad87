/*
 * Lets executionMethod decide which pointer input triggers the play button. Click uses the base's
 * click wiring, while the press and drag modes go through OnButtonTapped.
 */
#include "framework/ui/KvPlayButton.h"

#include "framework/kits/KvTouchDeltaHandler.h"

void KvPlayButton::Reflect(engine::TypeBuilder<KvPlayButton>& r) {
    r.Field("executionMethod", &KvPlayButton::executionMethod);
    r.Method("OnExecute", &KvPlayButton::OnExecute);
}

void KvPlayButton::OnEnable() {
    // The other modes skip the click wiring, so releasing the pointer does not broadcast a second
    // time.
    if (executionMethod == ExecutionMethod::Click) KvUIButton::OnEnable();
}

void KvPlayButton::OnDisable() {
    if (executionMethod == ExecutionMethod::Click) KvUIButton::OnDisable();
}

void KvPlayButton::OnPointerDown(engine::PointerEventData&) {
    if (executionMethod == ExecutionMethod::OnMouseDown) OnButtonTapped();
}

void KvPlayButton::OnDrag(engine::PointerEventData&) {
    if (executionMethod == ExecutionMethod::Drag) OnButtonTapped();
}

void KvPlayButton::OnButtonTapped() {
    // Set before Execute, so the flag is already on when the click is broadcast.
    KvTouchDeltaHandler::_canWork = true;
    Execute();
    DisableButton();
}

void KvPlayButton::OnExecute() {
    Execute();
    DisableButton();
}

HC_REGISTER_TYPE(KvPlayButton, KvUIButton)
