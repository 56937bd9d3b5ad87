#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "world/props/IInteractable.h"

namespace engine {
class Collider;
class Outline;
}  // namespace engine

class InteractionIcon;

// Base of every prop the cat can hover and use: highlight and icon while hovered; interacting makes
// the prop unreachable by the view ray. Derived props that override the set-up run this one first.
class Interactable : public engine::Behaviour, public IInteractable {
public:
    static void Reflect(engine::TypeBuilder<Interactable>& r);

    void OnStart() override;
    void OnHover() override;
    void OnUnHover() override;
    void OnInteract() override;

protected:
    Interactable() = default;

    // Makes the prop reachable (true) or unreachable (false) by the view ray.
    void SetInteractCol(bool enable);

    engine::Ref<engine::Outline> _highlightEffect;
    engine::Ref<InteractionIcon> _interactionIcon;
    engine::Ref<engine::Collider> _collider;
};
