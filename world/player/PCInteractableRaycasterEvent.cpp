/*
 * Announces the hovered prop through one shared record; a null prop means that nothing is hovered,
 * and is announced like any other.
 */
#include "world/player/PCInteractableRaycasterEvent.h"

#include "core/events/KvEventManager.h"
#include "world/props/Interactable.h"

using Korvane::Tools::Events::KvEventManager;

PCInteractableRaycasterEvent PCInteractableRaycasterEvent::_e;

void PCInteractableRaycasterEvent::SetInteractable(::Interactable* interactable) {
    _e.Event = PCInteractableRaycasterEvents::SetInteractable;
    _e.Interactable = interactable;
    KvEventManager::TriggerEvent(_e);
}
