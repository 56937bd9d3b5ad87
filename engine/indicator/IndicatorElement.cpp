/*
 * Each late update projects the object onto the screen, then shows either an icon over it or a
 * pointer at the screen's edge. OnStart finds the canvas and moves both UI parts under it; until
 * that has succeeded, OnLateUpdate draws nothing. Place makes the choice and does the geometry,
 * while Hide switches both parts off and is shared by start, disabling and the cases where nothing
 * can be shown.
 */
#include "engine/indicator/IndicatorElement.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Objects.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

void IndicatorCanvas::Reflect(TypeBuilder<IndicatorCanvas>& r) { r.Field("edgeMargin", &IndicatorCanvas::edgeMargin); }

void IndicatorElement::Reflect(TypeBuilder<IndicatorElement>& r) {
    r.Field("showIndicator", &IndicatorElement::showIndicator)
        .Field("onScreenIcon", &IndicatorElement::onScreenIcon)
        .Field("offScreenPointer", &IndicatorElement::offScreenPointer);
}

namespace {
// Accepts null and calls SetActive only on a real change, so it can be called every frame.
void Show(SceneObject* obj, bool show) {
    if (obj && obj->activeSelf() != show) obj->SetActive(show);
}
}  // namespace

void IndicatorElement::OnStart() {
    canvas_ = FindObjectOfType<IndicatorCanvas>();
    // Without a canvas the icon and pointer stay under this object as they were authored.
    if (!canvas_) return;
    Transform* screen = canvas_->transform();
    if (onScreenIcon) onScreenIcon->transform()->SetParent(screen, false);
    if (offScreenPointer) offScreenPointer->SetParent(screen, false);
    Hide();
}

void IndicatorElement::OnDisable() { Hide(); }

void IndicatorElement::OnDestroy() {
    // The UI lives under the canvas now, so it does not go with this object by itself.
    if (onScreenIcon) Destroy(onScreenIcon->gameObject());
    if (offScreenPointer) Destroy(offScreenPointer->gameObject());
}

void IndicatorElement::Hide() {
    if (onScreenIcon) Show(onScreenIcon->gameObject(), false);
    if (offScreenPointer) Show(offScreenPointer->gameObject(), false);
    visible_ = false;
}

void IndicatorElement::OnLateUpdate() {
    Camera* camera = Camera::main();
    if (!showIndicator || !canvas_ || !camera) {
        // visible_ limits this to the first frame after the indicator stops being shown.
        if (visible_) Hide();
        return;
    }
    Vector3 p = camera->WorldToScreenPoint(transform()->position());
    Vector2 size(static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight()));
    // A z of 0 or less means the object is not in front of the camera, and its x and y cannot be
    // used as they stand.
    Place({p.x, p.y}, size, canvas_->edgeMargin, p.z > 0.0f);
}

void IndicatorElement::Place(Vector2 screen, Vector2 size, float margin, bool inFront) {
    // Points exactly on the screen's border count as inside.
    const bool inside = inFront && screen.x >= 0.0f && screen.x <= size.x && screen.y >= 0.0f && screen.y <= size.y;
    visible_ = true;
    onScreen_ = inside;
    if (onScreenIcon) {
        Show(onScreenIcon->gameObject(), inside);
        if (inside) onScreenIcon->transform()->SetPosition({screen.x, screen.y, 0.0f});
    }
    if (!offScreenPointer) return;
    Show(offScreenPointer->gameObject(), !inside);
    if (inside) return;
    // From the screen's centre towards the object; behind the camera the projection is mirrored.
    Vector2 centre(size.x * 0.5f, size.y * 0.5f);
    Vector2 dir(screen.x - centre.x, screen.y - centre.y);
    if (!inFront) dir = Vector2(-dir.x, -dir.y);
    // An object exactly on the centre line behind the camera gives no direction, so the pointer
    // goes to the bottom edge.
    if (dir.x == 0.0f && dir.y == 0.0f) dir = Vector2(0.0f, -1.0f);
    // Half the size of the box the pointer moves on. At least 1, so a margin wider than half a
    // small screen cannot turn the direction round.
    const float halfW = std::max(1.0f, centre.x - margin), halfH = std::max(1.0f, centre.y - margin);
    // The smaller ratio is the side reached first. On 1280 by 720 with margin 48 the halves are
    // 592 and 312; a direction of (800, 100) scales by 0.74 and lands at (1232, 434). The tiny
    // floor avoids dividing by zero on a straight line.
    const float scale = std::min(halfW / std::max(1e-6f, std::fabs(dir.x)), halfH / std::max(1e-6f, std::fabs(dir.y)));
    Vector2 edge(centre.x + dir.x * scale, centre.y + dir.y * scale);
    offScreenPointer->SetPosition({edge.x, edge.y, 0.0f});
    // The pointer's art points up (+y): turn it to the object. The UI draws no rotation, so an arrow
    // label also takes the glyph of the nearest of eight directions.
    const float heading = std::atan2(dir.y, dir.x) * Mathf::Rad2Deg;
    // A heading of 90 degrees is straight up and needs no turn, hence the subtraction.
    offScreenPointer->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, heading - 90.0f));
    if (offScreenPointer->childCount() == 0) return;
    if (auto* label = offScreenPointer->GetChild(0)->gameObject()->GetComponent<Text>()) {
        static const char* const kArrows[8] = {"\u2192", "\u2197", "\u2191", "\u2196",
                                               "\u2190", "\u2199", "\u2193", "\u2198"};
        // Adding 8 keeps the value positive before the remainder: -90 degrees gives -2 + 8 = 6,
        // the down arrow, and 0 degrees gives 8 % 8 = 0, the right arrow.
        const int octant = static_cast<int>(std::lround(heading / 45.0f + 8.0f)) % 8;
        if (label->text() != kArrows[octant]) label->SetText(kArrows[octant]);
    }
}

HC_REGISTER_TYPE(IndicatorCanvas, Behaviour)
HC_REGISTER_TYPE(IndicatorElement, Behaviour)

}  // namespace engine
