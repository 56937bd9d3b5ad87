/*
 * Decides how the interact, drop and throw buttons look from two event streams: what is hovered
 * and what the paw does. Pick events maintain _hasPicked and _pickPending, and a hover event reads
 * _hasPicked to choose the buttons when nothing is hovered. Every change goes through Grey or
 * Enable into Tint, apart from one direct activation when an item leaves the paw.
 */
#include "world/player/InteractionButtonsUI.h"

#include "core/events/RegisterEvent.h"
#include "engine/object/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

using Korvane::Tools::Events::RegisterEvent;

void InteractionButtonsUI::Reflect(engine::TypeBuilder<InteractionButtonsUI>& r) {
    r.Field("attackBtnImg", &InteractionButtonsUI::attackBtnImg)
        .Field("interactBtnImg", &InteractionButtonsUI::interactBtnImg)
        .Field("dropBtnImg", &InteractionButtonsUI::dropBtnImg)
        .Field("throwBtnImg", &InteractionButtonsUI::throwBtnImg)
        .Field("disabledColor", &InteractionButtonsUI::disabledColor)
        .Field("disableDuration", &InteractionButtonsUI::disableDuration)
        .Field("enabledColor", &InteractionButtonsUI::enabledColor)
        .Field("enableDuration", &InteractionButtonsUI::enableDuration);
}

void InteractionButtonsUI::OnEnable() {
    RegisterEvent::KvEventStartListening<PCInteractableRaycasterEvent>(this);
    RegisterEvent::KvEventStartListening<PlayerInteractionsEvent>(this);
}

void InteractionButtonsUI::OnDisable() {
    RegisterEvent::KvEventStopListening<PCInteractableRaycasterEvent>(this);
    RegisterEvent::KvEventStopListening<PlayerInteractionsEvent>(this);
}

bool InteractionButtonsUI::Shown(const engine::Image* image) {
    return image && image->gameObject()->activeSelf();
}

void InteractionButtonsUI::Tint(engine::Image* image, bool touchable, engine::Color color, float duration,
                                bool immediate, bool shown) {
    if (!image) return;
    image->raycastTarget = touchable;
    // Fades are tagged with their image below, so this finds the earlier one; left alive, it would
    // go on overwriting the new colour.
    engine::Tween::Kill(image);
    // Only this path changes whether the object is active; a fade leaves a hidden button hidden.
    if (immediate) {
        image->gameObject()->SetActive(shown);
        image->color = color;
        return;
    }
    // The fade may outlive the image, so the lambdas hold a Ref and test it instead of using the
    // raw pointer.
    engine::Ref<engine::Image> target(image);
    engine::Tween::To<engine::Color>(
        image, [target] { return target ? target->color : engine::Color(); },
        [target](engine::Color c) {
            if (target) target->color = c;
        },
        color, duration)
        .SetTarget(image);
}

void InteractionButtonsUI::Grey(engine::Image* image, bool immediate) {
    Tint(image, false, disabledColor, disableDuration, immediate, false);
}

void InteractionButtonsUI::Enable(engine::Image* image, bool immediate) {
    Tint(image, true, enabledColor, enableDuration, immediate, true);
}

void InteractionButtonsUI::OnKvEvent(PCInteractableRaycasterEvent kvEventData) {
    if (kvEventData.Interactable) {
        // A hidden button has to appear at once, since a fade would not activate it; one already
        // on screen fades.
        Enable(interactBtnImg.get(), !Shown(interactBtnImg.get()));
        Grey(dropBtnImg.get(), Shown(dropBtnImg.get()));
    } else if (!_hasPicked) {
        // Empty paw and nothing in reach: interact and throw stay in place greyed, and drop is
        // hidden.
        Grey(interactBtnImg.get(), false);
        Grey(dropBtnImg.get(), true);
        Grey(throwBtnImg.get(), false);
    } else {
        // An item is held, so drop replaces interact. Throw is left alone, because Pick enabled it
        // and hovering does not change it.
        Grey(interactBtnImg.get(), true);
        Enable(dropBtnImg.get(), true);
    }
}

void InteractionButtonsUI::OnKvEvent(PlayerInteractionsEvent kvEventData) {
    switch (kvEventData.Event) {
        case PlayerInteractionsEvents::Interact:
            Grey(interactBtnImg.get(), false);
            break;
        case PlayerInteractionsEvents::PickStart:
            // Only marks the item as on its way; the buttons wait for Pick.
            _pickPending = true;
            break;
        case PlayerInteractionsEvents::Pick:
            // Dropped before the grab moment: the paw is empty, so there is nothing to drop or throw.
            if (!_pickPending) break;
            _hasPicked = true;
            Grey(interactBtnImg.get(), true);
            Enable(dropBtnImg.get(), true);
            Enable(throwBtnImg.get(), false);
            break;
        case PlayerInteractionsEvents::Throw:
            // The buttons already changed at ThrowStart, so just the pending mark is cleared.
            _pickPending = false;
            break;
        case PlayerInteractionsEvents::Drop:
            _pickPending = false;
            // A drop can come before Pick; clearing the mark makes that late Pick do nothing, and
            // the rest is shared with a throw.
            [[fallthrough]];
        case PlayerInteractionsEvents::ThrowStart:
            _hasPicked = false;
            // Pick hid this button, and it must be back for the next prop; it keeps the tint and
            // touch setting it last had.
            if (interactBtnImg) interactBtnImg->gameObject()->SetActive(true);
            Grey(dropBtnImg.get(), true);
            Grey(throwBtnImg.get(), false);
            break;
        default:
            break;
    }
}

HC_REGISTER_TYPE(InteractionButtonsUI, engine::Behaviour)
