#pragma once

#include <array>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Codec.h"
#include "engine/ui/CallbackList.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;
class Scrollbar;
template <class T>
class TypeBuilder;

enum class MovementType { Unrestricted, Elastic, Clamped };
template <>
struct EnumNames<MovementType> {
    static constexpr std::array names{"Unrestricted", "Elastic", "Clamped"};
};

// A scroll view: dragging moves `content` inside `viewport` (this rect when unset) along the enabled
// axes. Clamped keeps the content covering the view; Elastic lets it stretch past the edge while
// dragged and springs back after; with inertia the content glides on after a release. Scroll bars
// follow the position and move the content when they are moved. Normalized positions run from 0
// (left, bottom) to 1 (right, top). Runs on real time, so it works while the game is paused.
class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    // Fraction of the velocity left after one second.
    float decelerationRate = 0.135f;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    CallbackList<Vector2> onValueChanged;

    Vector2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void SetNormalizedPosition(Vector2 v);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v);
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v);

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    static void Reflect(TypeBuilder<ScrollRect>& r);

private:
    RectTransform* view() const;
    // Content and view in the view's local space.
    Rect ContentBounds() const;
    Rect ViewBounds() const;
    // How far the content must move (view units) to be back in bounds after moving by `delta`.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 anchored);
    void SetNormalized(int axis, float v);
    float Normalized(int axis) const;
    void UpdateScrollbars();

    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 velocity_;
    Vector2 previous_;
    bool updatingBars_ = false;
};

}  // namespace engine
