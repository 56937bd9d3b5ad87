#pragma once

#include <array>

#include "engine/object/Ref.h"
#include "engine/reflect/Codec.h"
#include "engine/ui/CallbackList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;
template <class T>
class TypeBuilder;

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
template <>
struct EnumNames<ScrollbarDirection> {
    static constexpr std::array names{"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"};
};

// A scroll position from 0 to 1 with a handle `size` long (a fraction of the bar). Dragging the
// handle moves the value; pressing the bar outside the handle jumps the handle's centre there.
// With `numberOfSteps` above 1 the value snaps to that many even steps.
class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler {
public:
    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float size() const { return size_; }
    void SetSize(float v);
    int numberOfSteps() const { return numberOfSteps_; }
    void SetNumberOfSteps(int v);

    ScrollbarDirection direction = ScrollbarDirection::LeftToRight;
    Ref<RectTransform> handleRect;
    CallbackList<float> onValueChanged;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEnable() override;

    static void Reflect(TypeBuilder<Scrollbar>& r);

private:
    void Set(float v, bool notify);
    float Snap(float v) const;
    void UpdateVisuals();
    // Value that puts the handle's grab point under the pointer.
    void DragTo(Vector2 screenPoint);
    bool vertical() const {
        return direction == ScrollbarDirection::BottomToTop || direction == ScrollbarDirection::TopToBottom;
    }
    bool reversed() const {
        return direction == ScrollbarDirection::RightToLeft || direction == ScrollbarDirection::TopToBottom;
    }

    float value_ = 0.0f;
    float size_ = 0.2f;
    int numberOfSteps_ = 0;
    // Where in the handle it was grabbed, as a fraction of the handle's length.
    float grab_ = 0.5f;
};

}  // namespace engine
