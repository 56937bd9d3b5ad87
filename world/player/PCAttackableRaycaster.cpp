#include "world/player/PCAttackableRaycaster.h"

#include "core/events/RegisterEvent.h"
#include "core/utilities/KvUtilities.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "world/props/IAttackable.h"

using Korvane::Tools::Events::RegisterEvent;

void PCAttackableRaycaster::Reflect(engine::TypeBuilder<PCAttackableRaycaster>& r) {
    r.Field("attackRadius", &PCAttackableRaycaster::attackRadius)
        .Field("attackDistance", &PCAttackableRaycaster::attackDistance)
        .Field("attackForce", &PCAttackableRaycaster::attackForce)
        .Field("attackableLayer", &PCAttackableRaycaster::attackableLayer);
}

void PCAttackableRaycaster::OnEnable() {
    RegisterEvent::KvEventStartListening<PCAttackableRaycasterEvent>(this);
    RegisterEvent::KvEventStartListening<PlayerInteractionsEvent>(this);
}

void PCAttackableRaycaster::OnDisable() {
    RegisterEvent::KvEventStopListening<PCAttackableRaycasterEvent>(this);
    RegisterEvent::KvEventStopListening<PlayerInteractionsEvent>(this);
}

void PCAttackableRaycaster::OnKvEvent(PCAttackableRaycasterEvent kvEventData) {
    _isActive = kvEventData.Enable;
}

void PCAttackableRaycaster::OnKvEvent(PlayerInteractionsEvent kvEventData) {
    if (kvEventData.Event == PlayerInteractionsEvents::Attack && _isActive) Slap();
}

void PCAttackableRaycaster::Slap() {
    const engine::Vector3 forward = transform()->forward();
    const auto hits = engine::Physics::SphereCastAll(transform()->position(), attackRadius,
                                                     forward.normalized(), attackDistance, attackableLayer,
                                                     engine::QueryTriggerInteraction::Ignore);
    // Flat along the floor; the hit prop normalises it.
    const engine::Vector3 along{forward.x, 0.0f, forward.z};
    for (const engine::RaycastHit& hit : hits) {
        if (!hit.collider) continue;
        if (auto* target = KvUtilities::TryGetComponent<IAttackable>(hit.collider->transform())) {
            target->OnAttack(along, attackForce);
        }
    }
}

HC_REGISTER_TYPE(PCAttackableRaycaster, engine::Behaviour)
