/*
 * Keeps the interact button's picture and bounce in step with the prop on offer. An Enable event
 * sets the prop's icon and may start the bounce; a Disable event restores the default icon and the
 * resting scale.
 */
#include "world/player/InteractButtonUI.h"

#include "core/events/RegisterEvent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "world/player/InteractButtonUIAnimation.h"

using Korvane::Tools::Events::RegisterEvent;

void InteractButtonUI::Reflect(engine::TypeBuilder<InteractButtonUI>& r) {
    r.Field("image", &InteractButtonUI::image).Field("defaultIcon", &InteractButtonUI::defaultIcon);
}

void InteractButtonUI::OnEnable() {
    RegisterEvent::KvEventStartListening<InteractionIconEvent>(this);
}

void InteractButtonUI::OnDisable() {
    RegisterEvent::KvEventStopListening<InteractionIconEvent>(this);
}

void InteractButtonUI::OnStart() {
    // Stays null when the object has no such component, and the button then changes its picture
    // only.
    _buttonAnimation = GetComponent<InteractButtonUIAnimation>();
}

void InteractButtonUI::OnKvEvent(InteractionIconEvent kvEventData) {
    switch (kvEventData.Event) {
        case InteractionIconEvents::Enable:
            if (image) image->sprite = kvEventData.Icon;
            if (_buttonAnimation) {
                // Reset first, so the bounce starts from the resting scale and a bounce left from
                // the previous prop ends even if this one asks for none.
                _buttonAnimation->ResetButtonAnimation();
                if (kvEventData.AnimateButton) _buttonAnimation->AnimateButton();
            }
            break;
        case InteractionIconEvents::Disable:
            if (image) image->sprite = defaultIcon;
            if (_buttonAnimation) _buttonAnimation->ResetButtonAnimation();
            break;
    }
}

HC_REGISTER_TYPE(InteractButtonUI, engine::Behaviour)
