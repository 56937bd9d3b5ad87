/*
 * Turns accepted pointer clicks into onClick calls and registers the type for reflection.
 */
#include "engine/ui/Button.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& eventData) {
    // An ignored click leaves the event data untouched.
    if (eventData.button != 0 || !isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

namespace {
struct ButtonFields {
    static void Reflect(TypeBuilder<Button>& r) { r.Field("onClick", &Button::onClick); }
};
}  // namespace

HC_REGISTER_TYPE_WITH(Button, Selectable, ButtonFields::Reflect)

}  // namespace engine
