/*
 * Maps a pointer position along a bar to a value between two limits, and the value back to the
 * anchors of the fill and the handle. A drag becomes a fraction, SetNormalizedValue turns that
 * into a value, and Set clamps, stores, redraws and notifies. Set returns early when the value
 * stays the same, so code that changes the limits has to redraw by itself.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
    // The fraction shifts even when the value does not: 5 in 0 to 10 sits at 0.5, but at 1/6 once
    // the minimum is 4.
    UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::Clamp(float v) const {
    // The limits may be given in reverse, and std::clamp needs the lower one first.
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = std::clamp(v, lo, hi);
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    float next = Clamp(v);
    // Compared after clamping, so on a 0 to 10 slider going from 12 to 15 notifies no one.
    if (next == value_) return;
    value_ = next;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero; the bar then shows its start.
    if (maxValue_ == minValue_) return 0.0f;
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::UpdateVisuals() {
    const int axis = vertical() ? 1 : 0;
    const float t = normalizedValue();
    auto set = [axis](Vector2 v, float x) {
        (axis ? v.y : v.x) = x;
        return v;
    };
    if (RectTransform* fill = fillRect.get()) {
        // The cross axis always spans the bar.
        Vector2 lo = set(Vector2::zero(), reversed() ? 1.0f - t : 0.0f);
        // At t = 0.3 the fill covers 0 to 0.3, or 0.7 to 1 when reversed.
        Vector2 hi = set(Vector2::one(), reversed() ? 1.0f : t);
        fill->SetAnchorMin(lo);
        fill->SetAnchorMax(hi);
    }
    if (RectTransform* handle = handleRect.get()) {
        float at = reversed() ? 1.0f - t : t;
        // Both anchors take the same point along the axis, so they move the handle without
        // stretching it.
        handle->SetAnchorMin(set(Vector2::zero(), at));
        handle->SetAnchorMax(set(Vector2::one(), at));
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // The handle's parent is the track if there is a handle, then the fill's parent, then the
    // slider's own rect.
    RectTransform* area = handleRect ? dynamic_cast<RectTransform*>(handleRect->parent())
                          : fillRect ? dynamic_cast<RectTransform*>(fillRect->parent())
                                     : dynamic_cast<RectTransform*>(transform());
    Vector2 local;
    if (!area || !area->ScreenPointToLocalPoint(eventData.position, local)) return;
    Rect r = area->rect();
    float size = vertical() ? r.height : r.width;
    if (size <= 0.0f) return;
    // Subtracting the rect's origin makes this independent of the pivot: local 50 in a rect from
    // -100, 200 wide, gives 0.75.
    float t = ((vertical() ? local.y - r.y : local.x - r.x)) / size;
    SetNormalizedValue(reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button == 0 && IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button == 0 && IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Content sets the raw fields in any order; clamp once they are all in.
    value_ = Clamp(value_);
    // Redraws even if clamping changed nothing, because the rects have not yet been placed for the
    // loaded value.
    UpdateVisuals();
}

void Slider::Reflect(TypeBuilder<Slider>& r) {
    r.Field("minValue", &Slider::minValue_);
    r.Field("maxValue", &Slider::maxValue_);
    r.Field("wholeNumbers", &Slider::wholeNumbers_);
    r.Field("value", &Slider::value_);
    r.Field("direction", &Slider::direction);
    r.Field("fillRect", &Slider::fillRect);
    r.Field("handleRect", &Slider::handleRect);
    r.Field("onValueChanged", &Slider::onValueChanged);
    r.Method("SetValue", &Slider::SetValue);
    r.Method("SetValueWithoutNotify", &Slider::SetValueWithoutNotify);
}

HC_REGISTER_TYPE(Slider, Selectable)

}  // namespace engine
