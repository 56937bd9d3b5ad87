/*
 * Declares a component that is also a bus listener: the engine drives its enable and disable
 * hooks, and the bus calls OnKvEvent in between.
 */
#pragma once

#include "core/controls/KvControlsHandlerEvent.h"
#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

// Shows or hides one container of on-screen controls on request.
class KvControlsHandler : public engine::Behaviour,
                          public Korvane::Tools::Events::IKvEventListener<KvControlsHandlerEvent> {
public:
    static void Reflect(engine::TypeBuilder<KvControlsHandler>& r);

    void OnEnable() override;
    void OnDisable() override;

    // The record arrives by value, so changing it here does not affect the sender's copy.
    void OnKvEvent(KvControlsHandlerEvent kvEventData) override;

private:
    void EnableControls();
    void DisableControls();

    // Filled from content through the field name given in Reflect; may be empty.
    engine::Ref<engine::SceneObject> controlsContainer;
};
