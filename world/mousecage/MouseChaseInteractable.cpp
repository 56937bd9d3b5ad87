/*
 * Connects the start button to the cage through events in both directions. A press raises
 * OpenCage, and the reset event that MouseCage sends on closing turns the button's interaction
 * collider on again.
 */
#include "world/mousecage/MouseChaseInteractable.h"

#include "core/events/RegisterEvent.h"
#include "engine/physics/Collider.h"
#include "world/rareitems/MouseCageEvent.h"

using Korvane::Tools::Events::RegisterEvent;

void MouseChaseInteractable::Reflect(engine::TypeBuilder<MouseChaseInteractable>& /*r*/) {}

void MouseChaseInteractable::OnEnable() {
    RegisterEvent::KvEventStartListening<MouseChaseInteractableEvent>(this);
}

void MouseChaseInteractable::OnDisable() {
    RegisterEvent::KvEventStopListening<MouseChaseInteractableEvent>(this);
}

void MouseChaseInteractable::OnInteract() {
    // The base handling runs first, before listeners react to the cage opening.
    Interactable::OnInteract();
    MouseCageEvent::OpenCage();
}

void MouseChaseInteractable::OnKvEvent(MouseChaseInteractableEvent /*kvEventData*/) { SetInteractCol(true); }

// A missing collider counts as not pressable.
bool MouseChaseInteractable::isPressable() const { return _collider && _collider->enabled(); }

HC_REGISTER_TYPE(MouseChaseInteractable, Interactable)
