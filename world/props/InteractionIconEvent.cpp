/*
 * Broadcasts show and hide requests through KvEventManager by refilling one shared static event
 * for each call.
 */
#include "world/props/InteractionIconEvent.h"

#include "core/events/KvEventManager.h"
#include "engine/object/Transform.h"
#include "engine/ui/Sprite.h"

using Korvane::Tools::Events::KvEventManager;

InteractionIconEvent InteractionIconEvent::_e;

void InteractionIconEvent::Enable(engine::Sprite* icon, engine::Transform* iconPoint, float scaleFactor,
                                  bool animateButton) {
    _e.Event = InteractionIconEvents::Enable;
    _e.Icon = icon;
    _e.IconPoint = iconPoint;
    _e.ScaleFactor = scaleFactor;
    _e.AnimateButton = animateButton;
    KvEventManager::TriggerEvent(_e);
}

void InteractionIconEvent::Disable() {
    // Only the kind changes here; the other fields still hold the values of the last Enable.
    _e.Event = InteractionIconEvents::Disable;
    KvEventManager::TriggerEvent(_e);
}
