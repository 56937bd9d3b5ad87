/*
 * Works out a widget's state from its own flag, the canvas groups above, the press and the UI
 * module's selection, and shows it as a tint on the target graphic. Pointer down and up flip
 * pressed_, and UpdateTint asks currentState which colour applies. A change made elsewhere, such
 * as the selection moving, shows at the next UpdateTint; the UI module calls it each frame for the
 * widgets that registered in OnEnable.
 */
#include "engine/ui/Selectable.h"

#include "engine/object/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIModule.h"

namespace engine {

void ColorBlock::Reflect(StructBuilder<ColorBlock>& r) {
    r.Field("normalColor", &ColorBlock::normalColor);
    r.Field("pressedColor", &ColorBlock::pressedColor);
    r.Field("selectedColor", &ColorBlock::selectedColor);
    r.Field("disabledColor", &ColorBlock::disabledColor);
    r.Field("colorMultiplier", &ColorBlock::colorMultiplier);
}

void Selectable::SetInteractable(bool value) {
    interactable_ = value;
    // Otherwise a widget turned off in mid-press would look pressed once it is turned on again.
    if (!value) pressed_ = false;
    UpdateTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && groups_.Resolve(transform()).interactable;
}

SelectionState Selectable::currentState() const {
    // The order of the tests is the priority: Disabled hides Pressed, and Pressed hides Selected.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pressed_) return SelectionState::Pressed;
    UIModule* ui = UIModule::Current();
    if (ui && ui->currentSelectedGameObject() == gameObject()) return SelectionState::Selected;
    return SelectionState::Normal;
}

void Selectable::UpdateTint() {
    Graphic* g = targetGraphic.get();
    if (!g) return;
    // White clears a tint left from before the transition was switched off.
    if (transition != Transition::ColorTint) {
        g->SetTint(Color::white());
        return;
    }
    Color c = colors.normalColor;
    switch (currentState()) {
        case SelectionState::Normal:
            break;
        case SelectionState::Pressed:
            c = colors.pressedColor;
            break;
        case SelectionState::Selected:
            c = colors.selectedColor;
            break;
        case SelectionState::Disabled:
            c = colors.disabledColor;
            break;
    }
    g->SetTint(c * colors.colorMultiplier);
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != 0 || !IsInteractable()) return;
    pressed_ = true;
    UpdateTint();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    // Interactability is not tested here, since a widget disabled during the press must still let
    // go of it.
    if (eventData.button != 0) return;
    pressed_ = false;
    UpdateTint();
}

void Selectable::OnEnable() {
    // An authored graphic is kept; only an unset one falls back to the object's own.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    if (UIModule* ui = UIModule::Current()) ui->Register(this);
    UpdateTint();
}

void Selectable::OnDisable() {
    // No pointer up may reach a disabled widget, so the press ends here.
    pressed_ = false;
    if (UIModule* ui = UIModule::Current()) ui->Unregister(this);
    if (Graphic* g = targetGraphic.get()) g->SetTint(Color::white());
}

namespace {
struct SelectableFields {
    static void Reflect(TypeBuilder<Selectable>& r) {
        r.Property("interactable", &Selectable::interactable, &Selectable::SetInteractable);
        r.Field("transition", &Selectable::transition);
        r.Field("colors", &Selectable::colors);
        r.Field("targetGraphic", &Selectable::targetGraphic);
        r.Method("SetInteractable", &Selectable::SetInteractable);
    }
};
}  // namespace

HC_REGISTER_TYPE_WITH(Selectable, Behaviour, SelectableFields::Reflect)

}  // namespace engine
