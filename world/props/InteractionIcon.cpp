/*
 * Forwards the prop's icon settings to InteractionIconEvent, keeping no record of what is shown,
 * so Disable sends the hide event even if this prop's icon is not the one on screen.
 */
#include "world/props/InteractionIcon.h"

#include "engine/object/Transform.h"
#include "engine/ui/Sprite.h"
#include "world/props/InteractionIconEvent.h"

void InteractionIcon::Reflect(engine::TypeBuilder<InteractionIcon>& r) {
    r.Field("icon", &InteractionIcon::icon)
        .Field("scaleFactor", &InteractionIcon::scaleFactor)
        .Field("animateButton", &InteractionIcon::animateButton);
}

void InteractionIcon::Enable() {
    InteractionIconEvent::Enable(icon.get(), transform(), scaleFactor, animateButton);
}

void InteractionIcon::Disable() {
    InteractionIconEvent::Disable();
}

HC_REGISTER_TYPE(InteractionIcon, engine::Behaviour)
