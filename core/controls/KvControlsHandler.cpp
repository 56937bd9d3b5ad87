/*
 * Turns control events from the bus into switching one container object on or off. The component
 * joins the bus in OnEnable and leaves it in OnDisable, so a request raised while it is disabled
 * does not reach it. OnKvEvent picks the action from the record's Event value.
 */
#include "core/controls/KvControlsHandler.h"

#include "core/events/RegisterEvent.h"
#include "engine/object/SceneObject.h"

using Korvane::Tools::Events::RegisterEvent;

void KvControlsHandler::Reflect(engine::TypeBuilder<KvControlsHandler>& r) {
    r.Field("controlsContainer", &KvControlsHandler::controlsContainer);
}

void KvControlsHandler::OnEnable() {
    RegisterEvent::KvEventStartListening<KvControlsHandlerEvent>(this);
}

// Must name the same record type as OnEnable, or the registration made there would stay.
void KvControlsHandler::OnDisable() {
    RegisterEvent::KvEventStopListening<KvControlsHandlerEvent>(this);
}

void KvControlsHandler::OnKvEvent(KvControlsHandlerEvent kvEventData) {
    // There is no default branch: a value outside the two named ones leaves the container as it
    // is.
    switch (kvEventData.Event) {
        case KvControlsHandlerEvents::Enable:
            EnableControls();
            break;
        case KvControlsHandlerEvents::Disable:
            DisableControls();
            break;
    }
}

// A container left unset (or destroyed) is skipped rather than failing the raiser.
void KvControlsHandler::EnableControls() {
    if (controlsContainer) controlsContainer->SetActive(true);
}

void KvControlsHandler::DisableControls() {
    if (controlsContainer) controlsContainer->SetActive(false);
}

HC_REGISTER_TYPE(KvControlsHandler, engine::Behaviour)
