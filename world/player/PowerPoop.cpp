/*
 * Answers a poop event by taking a prop from a pool, placing it at this object's position and
 * pushing it along the camera's forward direction. The camera and pool are set up in OnStart, so
 * an event arriving earlier does nothing.
 */
#include "world/player/PowerPoop.h"

#include "core/events/KvEventManager.h"
#include "core/events/RegisterEvent.h"
#include "engine/math/Quaternion.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "world/player/PlayerData.h"
#include "world/props/ItemPhysics.h"

using Korvane::Tools::Events::KvEventManager;
using Korvane::Tools::Events::RegisterEvent;

PowerPoopEvent PowerPoopEvent::_e;

void PowerPoopEvent::Poop() {
    KvEventManager::TriggerEvent(_e);
}

void PowerPoop::Reflect(engine::TypeBuilder<PowerPoop>& r) {
    r.Field("poop", &PowerPoop::poop)
        .Field("poolSize", &PowerPoop::poolSize)
        .Field("force", &PowerPoop::force)
        .Field("poopSound", &PowerPoop::poopSound);
}

void PowerPoop::OnEnable() {
    RegisterEvent::KvEventStartListening<PowerPoopEvent>(this);
}

void PowerPoop::OnDisable() {
    RegisterEvent::KvEventStopListening<PowerPoopEvent>(this);
}

void PowerPoop::OnStart() {
    // Taken once here; a camera that appears later is not picked up.
    if (engine::Camera* camera = PlayerData::PlayerCamera()) _playerCamera = camera->transform();
    // With no template the pool stays empty and the handler returns early.
    if (poop) _pool = engine::ObjectPool(poop.get(), poolSize);
}

void PowerPoop::OnKvEvent(PowerPoopEvent /*kvEventData*/) {
    // Leaves before the sound too, so a power that cannot fire is silent.
    if (!_playerCamera || _pool.size() == 0) return;
    engine::SceneObject* copy = _pool.Spawn(transform()->position(), engine::Quaternion::identity());
    ItemPhysics* physics = copy ? copy->GetComponent<ItemPhysics>() : nullptr;
    if (physics) {
        // Starts the prop's physics before the push is applied to it.
        physics->StartManually();
        physics->ApplyForce(_playerCamera->forward(), force, 1.0f);
    }
    if (poopSound) KvSoundManagerEvent::PlayOneShot(poopSound.get());
}

HC_REGISTER_TYPE(PowerPoop, engine::Behaviour)
