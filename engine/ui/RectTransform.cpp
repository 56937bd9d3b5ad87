/*
 * Turns anchors, pivot, size delta and anchored position into a local position and a rect, and
 * maps that rect to the screen. The layout setters share one order: Sync takes in a local position
 * written directly, the value changes, then Apply writes the new local position and passes the
 * change down to child rects. The cached local position, parent and parent rect let Sync tell such
 * a write from a change in the parent's size.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <memory>

#include "engine/object/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
Vector2 Lerp2(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}
Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
}  // namespace

RectTransform* RectTransform::Ensure(SceneObject* obj) {
    if (!obj) return nullptr;
    if (auto* rt = dynamic_cast<RectTransform*>(obj->transform())) return rt;
    auto made = std::make_unique<RectTransform>();
    RectTransform* rt = made.get();
    obj->ReplaceTransform(std::move(made), TypeRegistry::Get().Find<RectTransform>());
    return rt;
}

Rect RectTransform::ParentRect() const {
    // A parent that is missing or has a plain transform counts as a default Rect.
    auto* p = dynamic_cast<const RectTransform*>(parent());
    return p ? p->rect() : Rect{};
}

// The pivot picks a point between the two anchors: with a parent 200 wide starting at -100,
// anchors at 0 and 1 and a pivot of 0.25, the reference x is -100 + 200 * 0.25 = -50.
Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    Vector2 anchor = Lerp2(anchorMin_, anchorMax_, pivot_);
    return parentRect.min() + Mul(parentRect.size(), anchor);
}

void RectTransform::Sync() const {
    const Transform* p = parent();
    Vector3 lp = localPosition();
    if (synced_ && p == lastParent_ && lp.x == lastLocal_.x && lp.y == lastLocal_.y && lp.z == lastLocal_.z)
        return;
    // While the parent is the same, the rect from the last layout is used, because the stored
    // local position was computed against it; the current one would turn a parent's resize into a
    // change of anchored position. A new parent has no such rect, so its current one is taken.
    Rect pr = synced_ && p == lastParent_ ? parentRectAtLayout_ : ParentRect();
    Vector2 ref = AnchorReference(pr);
    anchoredPosition_ = {lp.x - ref.x, lp.y - ref.y};
    lastLocal_ = lp;
    lastParent_ = p;
    parentRectAtLayout_ = pr;
    synced_ = true;
}

void RectTransform::Apply() {
    Rect pr = ParentRect();
    Vector2 ref = AnchorReference(pr);
    Vector3 lp = localPosition();
    lp.x = ref.x + anchoredPosition_.x;
    lp.y = ref.y + anchoredPosition_.y;
    SetLocalPosition(lp);
    lastLocal_ = lp;
    lastParent_ = parent();
    parentRectAtLayout_ = pr;
    synced_ = true;
    for (Transform* child : children()) {
        if (auto* rt = dynamic_cast<RectTransform*>(child)) rt->OnParentRectChanged();
    }
}

void RectTransform::OnParentRectChanged() {
    // Sync must come first: it settles a pending direct write against the old parent rect, which
    // Apply then replaces with the new one.
    Sync();
    Apply();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    Sync();
    anchorMin_ = v;
    Apply();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    Sync();
    anchorMax_ = v;
    Apply();
}
void RectTransform::SetPivot(Vector2 v) {
    Sync();
    pivot_ = v;
    Apply();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    Sync();
    sizeDelta_ = v;
    Apply();
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return anchoredPosition_;
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    Sync();
    anchoredPosition_ = v;
    Apply();
}
Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 a = anchoredPosition();
    return {a.x, a.y, localPosition().z};
}
void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    Vector3 lp = localPosition();
    lp.z = v.z;
    SetLocalPosition(lp);
    SetAnchoredPosition({v.x, v.y});
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Mul(sizeDelta_, pivot_);
}
Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Mul(sizeDelta_, Vector2::one() - pivot_);
}
// Moves the lower-left corner and leaves the upper-right one in place. With pivot 0.5, size 100
// and anchored position 0, raising the offset from -50 to -30 gives size 80 and anchored position
// 10, so the far edge stays at 10 + 40 = 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - offsetMin();
    Sync();
    sizeDelta_ -= offset;
    anchoredPosition_ += Mul(offset, Vector2::one() - pivot_);
    Apply();
}
void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    Sync();
    sizeDelta_ += offset;
    anchoredPosition_ += Mul(offset, pivot_);
    Apply();
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    Rect pr = ParentRect();
    Sync();
    if (axis == RectAxis::Horizontal) {
        // With a parent 400 wide and anchors at 0.25 and 0.75 the span is 200, so a size of 150
        // stores -50.
        sizeDelta_.x = size - pr.width * (anchorMax_.x - anchorMin_.x);
    } else {
        sizeDelta_.y = size - pr.height * (anchorMax_.y - anchorMin_.y);
    }
    Apply();
}

Rect RectTransform::rect() const {
    Rect pr = ParentRect();
    Vector2 size = Mul(pr.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    for (auto& c : corners) c = TransformPoint(c);
    return corners;
}

Canvas* RectTransform::canvas() const {
    for (const Transform* t = this; t; t = t->parent()) {
        for (Canvas* c : t->gameObject()->GetComponents<Canvas>()) {
            if (c->enabled()) return c;
        }
    }
    return nullptr;
}

Rect RectTransform::screenRect() const {
    Canvas* c = canvas();
    if (!c) return {};
    Canvas* root = c->rootCanvas();
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Vector3& corner : GetWorldCorners()) {
        Vector2 s;
        // One corner that can't be projected empties the whole box.
        if (!root->WorldToScreenPoint(corner, s)) return {};
        lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
        hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& local) const {
    Canvas* c = canvas();
    if (!c || !c->rootCanvas()->isScreenSpace()) return false;
    // On a screen-space canvas pixels serve as world x and y, so the point only needs the inverse
    // transform.
    Vector3 l = InverseTransformPoint({screenPoint.x, screenPoint.y, position().z});
    local = {l.x, l.y};
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    Canvas* c = canvas();
    if (!c) return false;
    // On other canvases the test is against the bounding box, so a rotated rect also accepts
    // points in the box's corners outside itself.
    if (!c->rootCanvas()->isScreenSpace()) return screenRect().Contains(screenPoint);
    Vector2 local;
    return ScreenPointToLocalPoint(screenPoint, local) && rect().Contains(local);
}

namespace {
struct RectTransformFields {
    static void Reflect(TypeBuilder<RectTransform>& r) {
        // Going through the setters keeps the local position and child rects up to date after each
        // value.
        r.Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin);
        r.Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax);
        r.Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot);
        r.Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta);
        r.Property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition);
    }
};
}  // namespace

HC_REGISTER_TYPE_WITH(RectTransform, Transform, RectTransformFields::Reflect)

}  // namespace engine
