/*
 * Moves the content rect under a view from three sources: drag events, a per-frame step and scroll
 * bars. During a drag OnDrag places the content and OnLateUpdate measures its speed; after the
 * release OnLateUpdate glides it on or pulls it back within bounds. Both use CalculateOffset,
 * which compares content and view in the view's local space. When the position differs from the
 * previous frame's, whatever moved it, OnLateUpdate updates the bars and invokes onValueChanged.
 * The updatingBars_ flag keeps the bars' own callbacks from moving the content in return.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

namespace {
float& Axis(Vector2& v, int axis) {
    return axis ? v.y : v.x;
}
float Axis(const Vector2& v, int axis) {
    return axis ? v.y : v.x;
}

// Pulling past an edge moves the content less and less, never more than the view's size.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // For a pull 100 past the edge of a view 200 wide, k = 1 - 1 / 1.275 = 0.216, so the content
    // moves about 43.
    float k = 1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f);
    return k * viewSize * (overStretching < 0.0f ? -1.0f : 1.0f);
}
}  // namespace

RectTransform* ScrollRect::view() const {
    if (RectTransform* v = viewport.get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* v = view();
    return v ? v->rect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* c = content.get();
    RectTransform* v = view();
    if (!c || !v) return {};
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Vector3& w : c->GetWorldCorners()) {
        Vector3 p = v->InverseTransformPoint(w);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted || !content) return offset;
    Rect vb = ViewBounds();
    Rect cb = ContentBounds();
    const Vector2 pivot = content->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !horizontal : !vertical) continue;
        float cMin = axis ? cb.yMin() : cb.xMin(), cMax = axis ? cb.yMax() : cb.xMax();
        float vMin = axis ? vb.yMin() : vb.xMin(), vMax = axis ? vb.yMax() : vb.xMax();
        // Content smaller than the view sits in it by its pivot.
        float spare = (vMax - vMin) - (cMax - cMin);
        if (spare > 0.0f) {
            // Content 60 high in a view of 100 with pivot 1 has its lower bound dropped by 40, so
            // the offset pins it to the top; pivot 0.5 widens both sides by 20 and centres it.
            cMin -= spare * Axis(pivot, axis);
            cMax += spare * (1.0f - Axis(pivot, axis));
        }
        cMin += Axis(delta, axis);
        cMax += Axis(delta, axis);
        // With a view from 0 to 100 and content from 0 to 300 moved by 20, the lower edge would be
        // at 20, so the offset is -20.
        if (cMin > vMin) {
            Axis(offset, axis) = vMin - cMin;
        } else if (cMax < vMax) {
            Axis(offset, axis) = vMax - cMax;
        }
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 p) {
    RectTransform* c = content.get();
    if (!c) return;
    Vector2 now = c->anchoredPosition();
    if (!horizontal) p.x = now.x;
    if (!vertical) p.y = now.y;
    if (p != now) c->SetAnchoredPosition(p);
}

float ScrollRect::Normalized(int axis) const {
    Rect vb = ViewBounds(), cb = ContentBounds();
    float cMin = axis ? cb.yMin() : cb.xMin(), vMin = axis ? vb.yMin() : vb.xMin();
    float spare = (axis ? cb.height : cb.width) - (axis ? vb.height : vb.width);
    if (spare <= 0.0f) return vMin > cMin ? 1.0f : 0.0f;
    // Content 300 wide starting at -50 in a view 100 wide starting at 0 gives 50 / 200 = 0.25.
    return (vMin - cMin) / spare;
}

// Solves Normalized for the content's lower edge: with 200 to spare, 0.25 wants it 50 below the
// view's lower edge. The shift is turned from view space into world space because the content may
// sit under a differently scaled parent; RectTransform works out the new anchored position on its
// next read.
void ScrollRect::SetNormalized(int axis, float v) {
    RectTransform* c = content.get();
    RectTransform* vp = view();
    if (!c || !vp) return;
    Rect vb = ViewBounds(), cb = ContentBounds();
    float spare = (axis ? cb.height : cb.width) - (axis ? vb.height : vb.width);
    float wantMin = (axis ? vb.yMin() : vb.xMin()) - v * spare;
    float move = wantMin - (axis ? cb.yMin() : cb.xMin());
    if (std::abs(move) < 1e-4f) return;
    Vector3 shift = vp->TransformVector(axis ? Vector3{0, move, 0} : Vector3{move, 0, 0});
    c->SetPosition(c->position() + shift);
    UpdateScrollbars();
}

float ScrollRect::horizontalNormalizedPosition() const {
    return Normalized(0);
}
float ScrollRect::verticalNormalizedPosition() const {
    return Normalized(1);
}
void ScrollRect::SetHorizontalNormalizedPosition(float v) {
    if (!updatingBars_) SetNormalized(0, v);
}
void ScrollRect::SetVerticalNormalizedPosition(float v) {
    if (!updatingBars_) SetNormalized(1, v);
}
void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalized(0, v.x);
    SetNormalized(1, v.y);
}

void ScrollRect::UpdateScrollbars() {
    if (updatingBars_ || !content) return;
    updatingBars_ = true;
    Rect vb = ViewBounds(), cb = ContentBounds();
    if (Scrollbar* h = horizontalScrollbar.get()) {
        // The bar's size is the visible share: a view of 100 over content of 300 gives 0.33, and
        // empty content gives 1.
        h->SetSize(cb.width > 0.0f ? std::clamp(vb.width / cb.width, 0.0f, 1.0f) : 1.0f);
        h->SetValue(Normalized(0));
    }
    if (Scrollbar* v = verticalScrollbar.get()) {
        v->SetSize(cb.height > 0.0f ? std::clamp(vb.height / cb.height, 0.0f, 1.0f) : 1.0f);
        v->SetValue(Normalized(1));
    }
    updatingBars_ = false;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* v = view();
    if (eventData.button != 0 || !isActiveAndEnabled() || !content || !v) return;
    // From the press, not from where the drag threshold was crossed: the content keeps under the finger.
    if (!v->ScreenPointToLocalPoint(eventData.pressPosition, pointerStart_)) return;
    contentStart_ = content->anchoredPosition();
    velocity_ = {};
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* v = view();
    Vector2 local;
    if (!dragging_ || eventData.button != 0 || !content || !v ||
        !v->ScreenPointToLocalPoint(eventData.position, local)) {
        return;
    }
    // Worked out from the drag's start, not from the last frame, so neither rounding nor the
    // elastic resistance builds up.
    Vector2 position = contentStart_ + (local - pointerStart_);
    Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    // First back to the edge, then Elastic adds the damped overshoot: an offset of -100 in a view
    // of 200 leaves the content about 43 past it.
    position += offset;
    if (movementType == MovementType::Elastic) {
        Rect vb = ViewBounds();
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, vb.width);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, vb.height);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button == 0) dragging_ = false;
}

void ScrollRect::OnLateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    if (!dragging_ && dt > 0.0f && (offset != Vector2::zero() || velocity_ != Vector2::zero())) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && Axis(offset, axis) != 0.0f) {
                // With elasticity 0.1 a frame of 0.02 s closes a fifth of the remaining gap; a
                // frame of 0.1 s or longer closes it all.
                float t = elasticity > 0.0f ? std::min(1.0f, dt / elasticity) : 1.0f;
                Axis(position, axis) += Axis(offset, axis) * t;
                Axis(velocity_, axis) = 0.0f;
            } else if (inertia) {
                // Raising to the power of dt makes the loss per second the same at any frame rate.
                Axis(velocity_, axis) *= std::pow(decelerationRate, dt);
                // Decay alone approaches zero without a definite end, so a speed under 1 unit per
                // second is cut off.
                if (std::abs(Axis(velocity_, axis)) < 1.0f) Axis(velocity_, axis) = 0.0f;
                Axis(position, axis) += Axis(velocity_, axis) * dt;
            } else {
                Axis(velocity_, axis) = 0.0f;
            }
        }
        // The glide may have run past the edge within this step, so the new position is corrected
        // before it is written.
        if (movementType == MovementType::Clamped)
            position += CalculateOffset(position - c->anchoredPosition());
        SetContentPosition(position);
    }
    if (dragging_ && inertia && dt > 0.0f) {
        // previous_ still holds the last frame's position, so this must run before it is updated
        // below. The blend smooths uneven pointer movement: a frame of 0.02 s takes in 20% of the
        // new speed.
        Vector2 now = (c->anchoredPosition() - previous_) / dt;
        velocity_ = Vector2::LerpUnclamped(velocity_, now, std::min(1.0f, dt * 10.0f));
    }
    Vector2 now = c->anchoredPosition();
    if (now != previous_) {
        previous_ = now;
        UpdateScrollbars();
        onValueChanged.Invoke(normalizedPosition());
    }
}

void ScrollRect::OnEnable() {
    if (Scrollbar* h = horizontalScrollbar.get()) {
        h->onValueChanged.AddListener(this, &ScrollRect::SetHorizontalNormalizedPosition);
    }
    if (Scrollbar* v = verticalScrollbar.get()) {
        v->onValueChanged.AddListener(this, &ScrollRect::SetVerticalNormalizedPosition);
    }
    // Starts from the current position, so enabling isn't reported as a movement.
    if (content) previous_ = content->anchoredPosition();
    UpdateScrollbars();
}

void ScrollRect::OnDisable() {
    if (Scrollbar* h = horizontalScrollbar.get()) {
        h->onValueChanged.RemoveListener(this, &ScrollRect::SetHorizontalNormalizedPosition);
    }
    if (Scrollbar* v = verticalScrollbar.get()) {
        v->onValueChanged.RemoveListener(this, &ScrollRect::SetVerticalNormalizedPosition);
    }
    // Without this a drag cut short by disabling would go on after the next enable.
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::Reflect(TypeBuilder<ScrollRect>& r) {
    r.Field("content", &ScrollRect::content);
    r.Field("viewport", &ScrollRect::viewport);
    r.Field("horizontal", &ScrollRect::horizontal);
    r.Field("vertical", &ScrollRect::vertical);
    r.Field("movementType", &ScrollRect::movementType);
    r.Field("elasticity", &ScrollRect::elasticity);
    r.Field("inertia", &ScrollRect::inertia);
    r.Field("decelerationRate", &ScrollRect::decelerationRate);
    r.Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar);
    r.Field("verticalScrollbar", &ScrollRect::verticalScrollbar);
    r.Field("onValueChanged", &ScrollRect::onValueChanged);
}

HC_REGISTER_TYPE(ScrollRect, Behaviour)

}  // namespace engine
