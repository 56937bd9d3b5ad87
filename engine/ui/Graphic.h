#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/object/Asset.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

class Canvas;
class RectTransform;

// Anything drawn on a canvas, and what taps land on: a coloured rect at its RectTransform. The
// renderer draws `screenRect()` in `finalColor()`.
class Graphic : public Behaviour {
public:
    Color color = Color::white();
    // Takes taps; a graphic that does not is invisible to the event system.
    bool raycastTarget = true;
    // Optional drawing material, kept for the renderer.
    Ref<Asset> material;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;
    Rect screenRect() const;
    // `color` times the selectable tint, with the alpha of the canvas groups above.
    Color finalColor() const;
    // The colour a selectable's transition multiplies in (pressed, disabled…); white by default.
    Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }
    // What the renderer draws with; subclasses may draw with a variant of `material`.
    virtual Asset* materialForRendering() const { return material.get(); }
    // Whether a tap at this screen point lands on this graphic.
    virtual bool IsHit(Vector2 screenPoint) const;
    // The canvas groups above this graphic, combined (their chain is kept between frames).
    CanvasGroup::State groupState() const { return groups_.Resolve(transform()); }

private:
    Color tint_ = Color::white();
    mutable CanvasGroup::Chain groups_;
};

}  // namespace engine
