/*
 * Holds the state that links button presses to the records that follow them: the attack
 * permission, the hovered prop and the held item. Both OnUpdate and the OnKvEvent overloads change
 * it, and the const getters let other code read it without changing it. The public fields are the
 * settings that Reflect registers by name.
 */
#pragma once

#include <string>

#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "world/player/PCInteractableRaycasterEvent.h"
#include "world/player/PlayerInteractionsEvent.h"

namespace engine {
class Transform;
}

class Interactable;
class Pickable;

// The cat's four action buttons. A press only starts an action; the animation moments, arriving as
// records, move the held item and end the action.
class PlayerInteractions : public engine::Behaviour,
                           public Korvane::Tools::Events::IKvEventListener<PlayerInteractionsEvent>,
                           public Korvane::Tools::Events::IKvEventListener<PCInteractableRaycasterEvent> {
public:
    static void Reflect(engine::TypeBuilder<PlayerInteractions>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void OnKvEvent(PlayerInteractionsEvent kvEventData) override;
    void OnKvEvent(PCInteractableRaycasterEvent kvEventData) override;

    bool canAttack() const { return _canAttack; }
    // Null while the paw is empty; already set between PickStart and the actual grab.
    Pickable* heldItem() const { return _pickable.get(); }
    Interactable* hovered() const { return _interactable.get(); }

    std::string attackButton = "Attack";
    std::string interactButton = "Interact";
    engine::Ref<engine::Transform> pickPoint;
    std::string dropButton = "Drop";
    engine::Ref<engine::Transform> dropPoint;
    std::string throwButton = "Throw";
    engine::Ref<engine::Transform> throwPoint;
    // Handed to the held item's Throw together with throwPoint and throwForce.
    engine::Ref<engine::Transform> cameraTransform;
    float throwForce = 5.0f;

private:
    void ReleaseHeldItem();

    // Cleared by an attack press or the start of a pick, set again by AttackEnd, PickEnd or a
    // release.
    bool _canAttack = true;
    engine::Ref<Interactable> _interactable;
    // Filled at PickStart rather than at the grab, so a drop pressed in between empties it and the
    // later Pick record no longer matches.
    engine::Ref<Pickable> _pickable;
};
