/*
 * Carries a pee request from a static trigger to the enabled component, which plays a particle
 * effect at its own transform. The event holds no data, so its arrival is the whole message.
 */
#include "world/player/PowerPee.h"

#include "core/events/KvEventManager.h"
#include "core/events/RegisterEvent.h"
#include "core/utilities/KvUtilities.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"

using Korvane::Tools::Events::KvEventManager;
using Korvane::Tools::Events::RegisterEvent;

PowerPeeEvent PowerPeeEvent::_e;

void PowerPeeEvent::Pee() {
    KvEventManager::TriggerEvent(_e);
}

void PowerPee::Reflect(engine::TypeBuilder<PowerPee>& r) {
    r.Field("peeEffect", &PowerPee::peeEffect);
}

void PowerPee::OnEnable() {
    RegisterEvent::KvEventStartListening<PowerPeeEvent>(this);
}

void PowerPee::OnDisable() {
    RegisterEvent::KvEventStopListening<PowerPeeEvent>(this);
}

void PowerPee::OnKvEvent(PowerPeeEvent /*kvEventData*/) {
    // The member is passed beside the template so the effect made on first use can be replayed.
    KvUtilities::PlayEffect(peeEffect.get(), _peeEffect, transform());
}

HC_REGISTER_TYPE(PowerPee, engine::Behaviour)
