/*
 * Finds which canvas governs a piece of UI and keeps a screen-space root matched to the screen.
 * Disabled canvases are skipped in every walk up the parents, so toggling one changes which canvas
 * is the root and whose sorting order applies. Enabling registers with the UI module and lays out
 * at once; the layout's scale factor comes from a CanvasScaler on the same object.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Diagnostics.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIModule.h"

namespace engine {

namespace {
Canvas* EnabledCanvasOn(const Transform* t) {
    for (Canvas* c : t->gameObject()->GetComponents<Canvas>()) {
        if (c->enabled()) return c;
    }
    return nullptr;
}
}  // namespace

RectTransform* Canvas::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

// Only the parents are examined; this canvas's own enabled flag plays no part.
bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform()->parent(); t; t = t->parent()) {
        if (EnabledCanvasOn(t)) return false;
    }
    return true;
}

// The walk goes to the top without stopping early, so the outermost enabled canvas wins; with none
// above, the result is this canvas.
Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (const Transform* t = transform()->parent(); t; t = t->parent()) {
        if (Canvas* c = EnabledCanvasOn(t)) root = c;
    }
    return const_cast<Canvas*>(root);
}

// Recurses through the nearest enabled parent until a canvas overrides or has none above. With a
// root at 5, a child set to 9 yields 5, or 9 once it overrides.
int Canvas::effectiveSortingOrder() const {
    if (overrideSorting) return sortingOrder;
    for (const Transform* t = transform()->parent(); t; t = t->parent()) {
        if (Canvas* c = EnabledCanvasOn(t)) return c->effectiveSortingOrder();
    }
    return sortingOrder;
}

bool Canvas::WorldToScreenPoint(Vector3 world, Vector2& screen) const {
    const Canvas* root = rootCanvas();
    if (root->renderMode != RenderMode::WorldSpace) {
        screen = {world.x, world.y};
        return true;
    }
    UIModule* ui = UIModule::Current();
    return ui && ui->WorldToScreen(*root, world, screen);
}

void Canvas::UpdateLayout() {
    if (renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
    RectTransform* rt = rectTransform();
    UIModule* ui = UIModule::Current();
    if (!rt || !ui) return;
    Vector2 screen = ui->screenSize();
    auto* scaler = GetComponent<CanvasScaler>();
    float s = scaler && scaler->enabled() ? scaler->ComputeScaleFactor(screen) : 1.0f;
    // Written as a negation so that NaN also falls back to 1, as zero and negative scales do,
    // before the division below.
    if (!(s > 0.0f)) s = 1.0f;
    scaleFactor_ = s;
    // Size times scale must equal the screen: 1920x1080 at scale 2 gives a 960x540 rect, scaled by
    // 2 and centred at (960, 540).
    Vector2 size = screen / s;
    if (rt->anchorMin() != Vector2::zero()) rt->SetAnchorMin(Vector2::zero());
    if (rt->anchorMax() != Vector2::zero()) rt->SetAnchorMax(Vector2::zero());
    if (rt->pivot() != Vector2{0.5f, 0.5f}) rt->SetPivot({0.5f, 0.5f});
    if (rt->sizeDelta() != size) rt->SetSizeDelta(size);
    Vector3 scale{s, s, s};
    if (rt->localScale() != scale) rt->SetLocalScale(scale);
    if (rt->rotation() != Quaternion::identity()) rt->SetRotation(Quaternion::identity());
    Vector3 centre{screen.x * 0.5f, screen.y * 0.5f, 0.0f};
    if (rt->position() != centre) rt->SetPosition(centre);
}

void Canvas::OnCreate() {
    if (!rectTransform()) ReportWarning("canvas on '" + gameObject()->name() + "' has no RectTransform");
}

void Canvas::OnEnable() {
    if (UIModule* ui = UIModule::Current()) ui->Register(this);
    UpdateLayout();
}

void Canvas::OnDisable() {
    if (UIModule* ui = UIModule::Current()) ui->Unregister(this);
}

namespace {
// The computed scale factor is left out because UpdateLayout derives it again.
struct CanvasFields {
    static void Reflect(TypeBuilder<Canvas>& r) {
        r.Field("renderMode", &Canvas::renderMode);
        r.Field("sortingOrder", &Canvas::sortingOrder);
        r.Field("overrideSorting", &Canvas::overrideSorting);
        r.Field("worldCamera", &Canvas::worldCamera);
        r.Field("planeDistance", &Canvas::planeDistance);
    }
};
}  // namespace

HC_REGISTER_TYPE_WITH(Canvas, Behaviour, CanvasFields::Reflect)

}  // namespace engine
