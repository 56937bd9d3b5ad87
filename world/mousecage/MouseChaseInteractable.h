#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/reflect/TypeBuilder.h"
#include "world/mousecage/MouseChaseInteractableEvent.h"
#include "world/props/Interactable.h"

// The mouse cage's start button: pressing it opens the cage; it can be pressed again once the cage
// has closed.
class MouseChaseInteractable : public Interactable,
                               public Korvane::Tools::Events::IKvEventListener<MouseChaseInteractableEvent> {
public:
    static void Reflect(engine::TypeBuilder<MouseChaseInteractable>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnInteract() override;
    void OnKvEvent(MouseChaseInteractableEvent kvEventData) override;

    // The view ray can reach it.
    bool isPressable() const;
};
