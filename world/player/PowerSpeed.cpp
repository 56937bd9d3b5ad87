/*
 * Passes a speed event from its static trigger to the enabled listener, whose handler has no
 * effect on movement.
 */
#include "world/player/PowerSpeed.h"

#include "core/events/KvEventManager.h"
#include "core/events/RegisterEvent.h"

using Korvane::Tools::Events::KvEventManager;
using Korvane::Tools::Events::RegisterEvent;

PowerSpeedEvent PowerSpeedEvent::_e;

void PowerSpeedEvent::SetSpeed() {
    KvEventManager::TriggerEvent(_e);
}

void PowerSpeed::Reflect(engine::TypeBuilder<PowerSpeed>& /*r*/) {}

void PowerSpeed::OnEnable() {
    RegisterEvent::KvEventStartListening<PowerSpeedEvent>(this);
}

void PowerSpeed::OnDisable() {
    RegisterEvent::KvEventStopListening<PowerSpeedEvent>(this);
}

void PowerSpeed::OnKvEvent(PowerSpeedEvent /*kvEventData*/) {
    // Calls this class's own empty member, not the event's static SetSpeed, so the event is not
    // raised again.
    SetSpeed();
}

HC_REGISTER_TYPE(PowerSpeed, engine::Behaviour)
