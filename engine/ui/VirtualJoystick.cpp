/*
 * Turns touches on screen controls into virtual input: the stick writes two axes through Input and
 * the button sets a named button. Press and drag share one path, from screen point to local point
 * to clamped value, and release or disabling writes the neutral state, so no input stays held.
 */
#include "engine/ui/VirtualJoystick.h"

#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void VirtualJoystick::Reflect(TypeBuilder<VirtualJoystick>& r) {
    r.Field("horizontalAxis", &VirtualJoystick::horizontalAxis)
        .Field("verticalAxis", &VirtualJoystick::verticalAxis)
        .Field("handle", &VirtualJoystick::handle)
        .Field("range", &VirtualJoystick::range);
}

void VirtualJoystick::Move(Vector2 screenPoint) {
    auto* rect = dynamic_cast<RectTransform*>(transform());
    Vector2 local;
    if (!rect || !rect->ScreenPointToLocalPoint(screenPoint, local)) return;
    Rect r = rect->rect();
    // The travel for full deflection. With a 200 wide rect and range 0.8 it is 80: a touch 40
    // right of centre reads 0.5, one 200 right is clamped to 1 and puts the handle at 80.
    Vector2 half{r.width * 0.5f * range, r.height * 0.5f * range};
    if (half.x <= 0.0f || half.y <= 0.0f) return;
    Vector2 centre = r.center();
    Vector2 value{(local.x - centre.x) / half.x, (local.y - centre.y) / half.y};
    // Clamps the length, not each axis, so a diagonal is no stronger than a straight push.
    value = Vector2::ClampMagnitude(value, 1.0f);
    Write(value);
    if (handle) handle->SetAnchoredPosition({value.x * half.x, value.y * half.y});
}

void VirtualJoystick::Write(Vector2 value) {
    Input::SetVirtualAxis(horizontalAxis, value.x);
    Input::SetVirtualAxis(verticalAxis, value.y);
}

void VirtualJoystick::OnPointerUp(PointerEventData&) {
    Write({});
    if (handle) handle->SetAnchoredPosition({});
}

void VirtualJoystick::OnDisable() { Write({}); }

void VirtualButton::Reflect(TypeBuilder<VirtualButton>& r) { r.Field("buttonName", &VirtualButton::buttonName); }
void VirtualButton::OnPointerDown(PointerEventData&) { Input::SetVirtualButton(buttonName, true); }
void VirtualButton::OnPointerUp(PointerEventData&) { Input::SetVirtualButton(buttonName, false); }
void VirtualButton::OnDisable() { Input::SetVirtualButton(buttonName, false); }

HC_REGISTER_TYPE(VirtualJoystick, Behaviour)
HC_REGISTER_TYPE(VirtualButton, Behaviour)

}  // namespace engine
