#pragma once

#include <array>

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Codec.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;
template <class T>
class StructBuilder;

enum class Transition { None, ColorTint };
template <>
struct EnumNames<Transition> {
    static constexpr std::array names{"None", "ColorTint"};
};

// The tints a selectable multiplies into its target graphic, by state.
struct ColorBlock {
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    static void Reflect(StructBuilder<ColorBlock>& r);
};

enum class SelectionState { Normal, Pressed, Selected, Disabled };

// Base of the widgets a player works (buttons, sliders, scroll bars, text inputs): an interactable
// flag that the canvas groups above can veto, and a colour tint of a target graphic by state.
class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Its own flag and every canvas group above allows interaction.
    bool IsInteractable() const;

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    // The graphic tinted by state; the graphic on the same object when unset.
    Ref<Graphic> targetGraphic;

    bool isPressed() const { return pressed_; }
    SelectionState currentState() const;
    // Applies the tint of the current state now (the UI module also does it each frame).
    void UpdateTint();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    // The event system selected or deselected this object (a press on it, a press elsewhere).
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

    void OnEnable() override;
    void OnDisable() override;

private:
    bool interactable_ = true;
    bool pressed_ = false;
    mutable CanvasGroup::Chain groups_;
};

}  // namespace engine
