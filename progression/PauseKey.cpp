/*
 * Turns a key press into a click on the first listed button that the pointer could hit at its
 * centre. The raycast makes the key obey the same covering rules as the mouse.
 */
#include "progression/PauseKey.h"

#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIModule.h"

void PauseKey::Reflect(engine::TypeBuilder<PauseKey>& r) {
    r.Field("key", &PauseKey::key);
    r.Field("buttons", &PauseKey::buttons);
}

void PauseKey::OnUpdate() {
    if (!engine::Input::GetKeyDown(key)) return;
    for (const engine::Ref<engine::Button>& button : buttons) {
        if (button && Reachable(*button)) {
            button->onClick.Invoke();
            // One press clicks one button: going on could find the closing button just revealed
            // and undo the opening.
            return;
        }
    }
}

bool PauseKey::Reachable(const engine::Button& button) {
    if (!button.isActiveAndEnabled() || !button.IsInteractable()) return false;
    auto* rect = dynamic_cast<engine::RectTransform*>(button.transform());
    engine::UIModule* ui = engine::UIModule::Current();
    if (!rect || !ui) return false;
    const engine::RaycastResult top = ui->Raycast(rect->screenRect().center());
    // The topmost hit may be a graphic nested in the button, so the hierarchy is compared.
    return top.isValid() && top.gameObject->transform()->IsChildOf(button.transform());
}

HC_REGISTER_TYPE(PauseKey, engine::Behaviour)
