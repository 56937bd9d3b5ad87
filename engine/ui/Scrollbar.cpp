/*
 * Turns pointer presses and drags into a snapped value from 0 to 1 and lays the handle out from
 * it. Pointer input goes through DragTo to SetValue and on to Set, which snaps, stores, redraws
 * and notifies only when the snapped value differs. The handle is placed through its anchors, so
 * its parent rect is the track that positions are measured in. OnPointerDown records grab_ for the
 * drags that follow.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Null when the handle is unset or its parent is not a RectTransform; callers check before use.
RectTransform* Area(const Ref<RectTransform>& handle) {
    return handle ? dynamic_cast<RectTransform*>(handle->parent()) : nullptr;
}
}  // namespace

float Scrollbar::Snap(float v) const {
    v = std::clamp(v, 0.0f, 1.0f);
    if (numberOfSteps_ > 1) {
        // Five steps leave four gaps, so 0.6 becomes round(2.4) / 4 = 0.5. A count of 1 never gets
        // here, as it would divide by zero.
        float steps = static_cast<float>(numberOfSteps_ - 1);
        v = std::round(v * steps) / steps;
    }
    return v;
}

void Scrollbar::Set(float v, bool notify) {
    float next = Snap(v);
    if (next == value_) return;
    value_ = next;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Scrollbar::SetSize(float v) {
    size_ = std::clamp(v, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int v) {
    numberOfSteps_ = std::max(v, 0);
    // Moves the current value onto the new grid; listeners run only if that changes it.
    Set(value_, true);
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.get();
    if (!handle) return;
    float start = value_ * (1.0f - size_);
    // With value 0.25 and size 0.2 the start is 0.2, or 1 - 0.2 - 0.2 = 0.6 when reversed.
    if (reversed()) start = 1.0f - start - size_;
    // The cross axis always spans the bar.
    Vector2 lo = Vector2::zero(), hi = Vector2::one();
    (vertical() ? lo.y : lo.x) = start;
    (vertical() ? hi.y : hi.x) = start + size_;
    handle->SetAnchorMin(lo);
    handle->SetAnchorMax(hi);
}

void Scrollbar::DragTo(Vector2 screenPoint) {
    RectTransform* area = Area(handleRect);
    Vector2 local;
    if (!area || !area->ScreenPointToLocalPoint(screenPoint, local)) return;
    Rect r = area->rect();
    float length = vertical() ? r.height : r.width;
    // The handle's start can only move over what the handle leaves free. A handle of size 1 leaves
    // nothing, and the division below would fail.
    float travel = length * (1.0f - size_);
    if (travel <= 0.0f) return;
    float along = (vertical() ? local.y - r.y : local.x - r.x) / length;
    if (reversed()) along = 1.0f - along;
    // The handle's start sits grab_ of a handle before the pointer.
    float start = along - grab_ * size_;
    // Rescales from the whole track to the free part: a start of 0.4 with size 0.2 gives 0.4 / 0.8
    // = 0.5.
    SetValue(start * length / travel);
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button != 0 || !IsInteractable()) return;
    // Holds for a press outside the handle, which centres it on the pointer.
    grab_ = 0.5f;
    RectTransform* area = Area(handleRect);
    Vector2 local;
    if (area && handleRect->ContainsScreenPoint(eventData.position) &&
        handleRect->ScreenPointToLocalPoint(eventData.position, local)) {
        Rect h = handleRect->rect();
        float length = vertical() ? h.height : h.width;
        if (length > 0.0f)
            grab_ = std::clamp(((vertical() ? local.y - h.y : local.x - h.x)) / length, 0.0f, 1.0f);
        // DragTo measures from the end where the value is 0, so the grab point is flipped to
        // match.
        if (reversed()) grab_ = 1.0f - grab_;
        return;  // a press on the handle only grabs it
    }
    DragTo(eventData.position);
}

void Scrollbar::OnBeginDrag(PointerEventData& /*eventData*/) {}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (eventData.button == 0 && IsInteractable()) DragTo(eventData.position);
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    // Reflection registers the raw members, so they are brought into range here, without
    // notifying.
    value_ = Snap(value_);
    size_ = std::clamp(size_, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::Reflect(TypeBuilder<Scrollbar>& r) {
    r.Field("value", &Scrollbar::value_);
    r.Field("size", &Scrollbar::size_);
    r.Field("numberOfSteps", &Scrollbar::numberOfSteps_);
    r.Field("direction", &Scrollbar::direction);
    r.Field("handleRect", &Scrollbar::handleRect);
    r.Field("onValueChanged", &Scrollbar::onValueChanged);
    r.Method("SetValue", &Scrollbar::SetValue);
}

HC_REGISTER_TYPE(Scrollbar, Selectable)

}  // namespace engine
