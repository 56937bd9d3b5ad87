#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/reflect/TypeBuilder.h"
#include "world/player/PlayerInteractionsEvent.h"

class IInteractable;

// The cat's view ray: each frame it finds the prop in front of the view, hovers it and announces each
// change. While the cat holds an item, other carriable props under the ray change nothing.
class PCInteractableRaycaster : public engine::Behaviour,
                                public Korvane::Tools::Events::IKvEventListener<PlayerInteractionsEvent> {
public:
    static void Reflect(engine::TypeBuilder<PCInteractableRaycaster>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnKvEvent(PlayerInteractionsEvent kvEventData) override;

    IInteractable* hovered() const { return _interactable.get(); }

    float rayDistance = 5.0f;
    int interactableLayer = 0;
    // Layers that block the view ray (walls, furniture) without being hoverable themselves.
    int obstacleLayer = engine::kDefaultRaycastLayers;

private:
    IInteractable* FindInFront() const;
    void EndHover();

    engine::Ref<IInteractable> _interactable;
    bool _hasPicked = false;
};
