/*
 * Supplies the rect, colour and hit test shared by everything drawn on a canvas, mostly by asking
 * the RectTransform. Without one, the canvas is null, the rect is default-made and no point hits.
 */
#include "engine/ui/Graphic.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

Canvas* Graphic::canvas() const {
    RectTransform* rt = rectTransform();
    return rt ? rt->canvas() : nullptr;
}

Rect Graphic::screenRect() const {
    RectTransform* rt = rectTransform();
    return rt ? rt->screenRect() : Rect{};
}

// Group alpha multiplies only the alpha channel: colour alpha 0.8 under a group at 0.5, with a
// white tint, gives 0.4.
Color Graphic::finalColor() const {
    Color c = color * tint_;
    c.a *= groupState().alpha;
    return c;
}

// Tests geometry only; raycastTarget and the groups' blocksRaycasts are not consulted here.
bool Graphic::IsHit(Vector2 screenPoint) const {
    RectTransform* rt = rectTransform();
    return rt && rt->ContainsScreenPoint(screenPoint);
}

namespace {
struct GraphicFields {
    static void Reflect(TypeBuilder<Graphic>& r) {
        r.Field("color", &Graphic::color);
        r.Field("raycastTarget", &Graphic::raycastTarget);
        r.Field("material", &Graphic::material);
    }
};
}  // namespace

HC_REGISTER_TYPE_WITH(Graphic, Behaviour, GraphicFields::Reflect)

}  // namespace engine
