#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

class Graphic;
class RectTransform;

// Marks the screen canvas that on-screen indicators are drawn on.
class IndicatorCanvas : public Behaviour {
public:
    // Distance in screen pixels that an off-screen pointer keeps from the screen's edge.
    float edgeMargin = 48.0f;
    static void Reflect(TypeBuilder<IndicatorCanvas>& r);
};

// Points the player at the world object that carries it: while shown, an icon sits over the object
// when it is in view, and a pointer at the screen's edge turns towards it when it is not. The icon
// and the pointer are authored as UI children of the element and move to the indicator canvas on the
// element's first frame; they go with the element when it is destroyed.
class IndicatorElement : public Behaviour {
public:
    bool showIndicator = true;
    Ref<Graphic> onScreenIcon;
    Ref<RectTransform> offScreenPointer;

    void OnStart() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Where the element is drawn now: over the object, or at the edge.
    bool isOnScreen() const { return onScreen_; }
    bool isVisible() const { return visible_; }

    static void Reflect(TypeBuilder<IndicatorElement>& r);

private:
    void Hide();
    void Place(Vector2 screen, Vector2 size, float margin, bool inFront);

    Ref<IndicatorCanvas> canvas_;
    bool onScreen_ = false;
    bool visible_ = false;
};

}  // namespace engine
