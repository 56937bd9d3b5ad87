/*
 * Shows a prop's outline and icon while it is hovered, and on use hides them and turns its
 * collider off; each of these components is optional and skipped when absent.
 */
#include "world/props/Interactable.h"

#include "core/utilities/KvUtilities.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "world/props/InteractionIcon.h"
#include "world/props/InteractionIconEvent.h"

void Interactable::Reflect(engine::TypeBuilder<Interactable>& /*r*/) {}

void Interactable::OnStart() {
    KvUtilities::TryGetComponent(transform(), _highlightEffect);
    KvUtilities::TryGetComponent(transform(), _interactionIcon);
    KvUtilities::TryGetComponent(transform(), _collider);
}

void Interactable::OnHover() {
    if (_highlightEffect) _highlightEffect->SetEnabled(true);
    if (_interactionIcon) _interactionIcon->Enable();
}

void Interactable::OnUnHover() {
    if (_highlightEffect) _highlightEffect->SetEnabled(false);
    // The hide event does not say whose icon it means, so only a prop that has one sends it.
    if (_interactionIcon) InteractionIconEvent::Disable();
}

void Interactable::OnInteract() {
    OnUnHover();
    SetInteractCol(false);
}

void Interactable::SetInteractCol(bool enable) {
    if (_collider) _collider->SetEnabled(enable);
}

HC_REGISTER_TYPE(Interactable, engine::Behaviour)
