#include "world/player/PCInteractableRaycaster.h"

#include "core/events/RegisterEvent.h"
#include "core/utilities/KvUtilities.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "world/player/PCInteractableRaycasterEvent.h"
#include "world/player/ViewRay.h"
#include "world/props/Interactable.h"
#include "world/props/Pickable.h"

using Korvane::Tools::Events::RegisterEvent;

void PCInteractableRaycaster::Reflect(engine::TypeBuilder<PCInteractableRaycaster>& r) {
    r.Field("rayDistance", &PCInteractableRaycaster::rayDistance)
        .Field("interactableLayer", &PCInteractableRaycaster::interactableLayer)
        .Field("obstacleLayer", &PCInteractableRaycaster::obstacleLayer);
}

void PCInteractableRaycaster::OnEnable() {
    RegisterEvent::KvEventStartListening<PlayerInteractionsEvent>(this);
}

void PCInteractableRaycaster::OnDisable() {
    RegisterEvent::KvEventStopListening<PlayerInteractionsEvent>(this);
}

void PCInteractableRaycaster::OnKvEvent(PlayerInteractionsEvent kvEventData) {
    switch (kvEventData.Event) {
        case PlayerInteractionsEvents::PickStart:
            _hasPicked = true;
            break;
        case PlayerInteractionsEvents::Drop:
        case PlayerInteractionsEvents::Throw:
            _hasPicked = false;
            break;
        default:
            break;
    }
}

IInteractable* PCInteractableRaycaster::FindInFront() const {
    // Everything solid stops the ray; only a prop on the hoverable layers is taken.
    const auto hit =
        ViewRay::FirstSolidHit(*transform(), transform()->position(), transform()->forward().normalized(),
                               rayDistance, interactableLayer | obstacleLayer);
    if (!hit || !((interactableLayer >> hit->collider->gameObject()->layer()) & 1)) return nullptr;
    return KvUtilities::TryGetComponent<IInteractable>(hit->collider->transform());
}

void PCInteractableRaycaster::OnUpdate() {
    IInteractable* prop = FindInFront();
    if (!prop) {
        EndHover();
        return;
    }
    // Holding an item, the paw is full: other carriables under the ray freeze the hover as it is.
    // Rented rare items are held the same way once they exist.
    if (_hasPicked && dynamic_cast<Pickable*>(prop)) return;
    if (_interactable.get() == prop) return;
    // Straight from one prop to the next: a single record, naming the new one.
    if (IInteractable* previous = _interactable.get()) previous->OnUnHover();
    _interactable = prop;
    prop->OnHover();
    PCInteractableRaycasterEvent::SetInteractable(dynamic_cast<Interactable*>(prop));
}

void PCInteractableRaycaster::EndHover() {
    // A prop destroyed while hovered still ends its hover, so the HUD hears that nothing is hovered.
    if (!_interactable && !_interactable.dead()) return;
    if (IInteractable* prop = _interactable.get()) prop->OnUnHover();
    _interactable = nullptr;
    PCInteractableRaycasterEvent::SetInteractable(nullptr);
}

HC_REGISTER_TYPE(PCInteractableRaycaster, engine::Behaviour)
