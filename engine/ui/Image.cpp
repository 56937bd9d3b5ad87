/*
 * Works out where an image's sprite lands inside its screen rect and how much of it a linear fill
 * shows. The rects build on each other: the screen rect is narrowed to the sprite's aspect, then
 * cut by the fill amount.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetFillAmount(float value) {
    fillAmount_ = std::clamp(value, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite || !rt) return;
    // Bringing the anchors together removes any stretch with the parent, so the size delta set
    // next is the full size.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(sprite->nativeSize());
}

Rect Image::drawRect() const {
    Rect r = screenRect();
    if (!preserveAspect || !sprite) return r;
    Vector2 native = sprite->nativeSize();
    if (native.x <= 0.0f || native.y <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return r;
    float spriteAspect = native.x / native.y;
    float rectAspect = r.width / r.height;
    // A sprite wider than the rect keeps the full width and is centred vertically; otherwise it
    // keeps the full height. A 50x50 sprite in a 200x100 rect becomes 100x100, moved right by 50.
    if (spriteAspect > rectAspect) {
        float h = r.width / spriteAspect;
        return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
    }
    float w = r.height * spriteAspect;
    return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
}

// Origin 1 pins the fill to the far edge: a 200 wide rect at 0.25 gives a 50 wide strip, starting
// at x + 150 rather than x. Other fill methods get the uncut rect.
Rect Image::filledRect() const {
    Rect r = drawRect();
    if (type != ImageType::Filled) return r;
    if (fillMethod == FillMethod::Horizontal) {
        float w = r.width * fillAmount_;
        return {fillOrigin == 1 ? r.xMax() - w : r.x, r.y, w, r.height};
    }
    if (fillMethod == FillMethod::Vertical) {
        float h = r.height * fillAmount_;
        return {r.x, fillOrigin == 1 ? r.yMax() - h : r.y, r.width, h};
    }
    return r;
}

namespace {
struct ImageFields {
    static void Reflect(TypeBuilder<Image>& r) {
        r.Field("sprite", &Image::sprite);
        r.Field("imageType", &Image::type);
        r.Field("fillMethod", &Image::fillMethod);
        // Goes through the setter so that values from content are clamped too.
        r.Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount);
        r.Field("fillOrigin", &Image::fillOrigin);
        r.Field("fillClockwise", &Image::fillClockwise);
        r.Field("preserveAspect", &Image::preserveAspect);
        r.Method("SetNativeSize", &Image::SetNativeSize);
        r.Method("SetFillAmount", &Image::SetFillAmount);
    }
};
}  // namespace

HC_REGISTER_TYPE_WITH(Image, Graphic, ImageFields::Reflect)

}  // namespace engine
