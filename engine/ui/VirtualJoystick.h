#pragma once

#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;

// The on-screen stick: dragging inside its rect writes two named axes in -1..1; letting go
// recentres them. Its handle follows the finger, clamped to the rect.
class VirtualJoystick : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    Ref<RectTransform> handle;
    // Fraction of the half-size at which the axis reads full.
    float range = 0.8f;

    void OnPointerDown(PointerEventData& e) override { Move(e.position); }
    void OnDrag(PointerEventData& e) override { Move(e.position); }
    void OnPointerUp(PointerEventData& e) override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<VirtualJoystick>& r);

private:
    void Move(Vector2 screenPoint);
    void Write(Vector2 value);
};

// An on-screen button held down for as long as the finger stays on it.
class VirtualButton : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    std::string buttonName = "Jump";

    void OnPointerDown(PointerEventData&) override;
    void OnPointerUp(PointerEventData&) override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<VirtualButton>& r);
};

}  // namespace engine
