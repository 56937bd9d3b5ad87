/*
 * Turns an attack record into blows on the hittable things near the view. Two kinds of record come
 * in: one only sets the active flag, the other runs the slap while that flag is set. The slap
 * gathers candidates in two passes, first what the sphere touches at the origin, then what it
 * meets along the sweep. A candidate has to pass the own-body and sight tests before its
 * IAttackable is struck.
 */
#include "world/player/PCAttackableRaycaster.h"

#include "core/events/RegisterEvent.h"
#include "core/utilities/KvUtilities.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "world/player/ViewRay.h"
#include "world/props/IAttackable.h"

using Korvane::Tools::Events::RegisterEvent;

void PCAttackableRaycaster::Reflect(engine::TypeBuilder<PCAttackableRaycaster>& r) {
    r.Field("attackRadius", &PCAttackableRaycaster::attackRadius)
        .Field("attackDistance", &PCAttackableRaycaster::attackDistance)
        .Field("attackForce", &PCAttackableRaycaster::attackForce)
        .Field("attackableLayer", &PCAttackableRaycaster::attackableLayer)
        .Field("obstacleLayer", &PCAttackableRaycaster::obstacleLayer);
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
    // The blow waits for the Attack record; AttackStart passes by without effect.
    if (kvEventData.Event == PlayerInteractionsEvents::Attack && _isActive) Slap();
}

void PCAttackableRaycaster::Slap() {
    const engine::Vector3 origin = transform()->position();
    const engine::Vector3 forward = transform()->forward();
    // Flat along the floor; the hit prop normalises it.
    const engine::Vector3 along{forward.x, 0.0f, forward.z};
    // The sweep keeps the view's pitch while the push does not: a view along (0, -0.6, 0.8) sweeps
    // downwards but pushes along (0, 0, 0.8). Colliders on the layer without an IAttackable are
    // skipped.
    for (const engine::RaycastHit& hit : Reachable(origin, forward.normalized())) {
        if (auto* target = KvUtilities::TryGetComponent<IAttackable>(hit.collider->transform())) {
            target->OnAttack(along, attackForce);
        }
    }
}

std::vector<engine::RaycastHit> PCAttackableRaycaster::Reachable(engine::Vector3 origin,
                                                                 engine::Vector3 direction) const {
    // The sweep leaves out what the paw's sphere already touches, such as a granny the cat stands
    // against: those come first.
    std::vector<engine::RaycastHit> hits;
    for (engine::Collider* touched : engine::Physics::OverlapSphere(
             origin, attackRadius, attackableLayer, engine::QueryTriggerInteraction::Ignore)) {
        // An overlap yields only colliders, so the hit is built by hand, with the object's
        // position standing in for the contact point that InSight needs.
        engine::RaycastHit hit;
        hit.point = touched->transform()->position();
        hit.collider = touched;
        hit.transform = touched->transform();
        if (!ViewRay::IsOwnBody(*touched, *transform()) && InSight(origin, hit)) hits.push_back(hit);
    }
    for (engine::RaycastHit& hit :
         engine::Physics::SphereCastAll(origin, attackRadius, direction, attackDistance, attackableLayer,
                                        engine::QueryTriggerInteraction::Ignore)) {
        if (hit.collider && !ViewRay::IsOwnBody(*hit.collider, *transform()) && InSight(origin, hit))
            hits.push_back(hit);
    }
    return hits;
}

bool PCAttackableRaycaster::InSight(engine::Vector3 origin, const engine::RaycastHit& hit) const {
    // A wall between the view and the hit point takes the blow; another hittable thing does not.
    const engine::Vector3 toHit = hit.point - origin;
    const float reach = toHit.magnitude();
    // This close there is no room for a blocker, and going on would divide by a reach of zero or
    // probe a negative length.
    if (reach < kSightSlack) return true;
    // The probe stops just short of the point: a reach of 1.5 is checked over 1.48.
    const auto blocker =
        ViewRay::FirstSolidHit(*transform(), origin, toHit / reach, reach - kSightSlack, obstacleLayer);
    // Meeting the target's own collider counts as clear, since an overlap's point can lie inside
    // it and the probe then finds its surface first.
    return !blocker || blocker->collider == hit.collider ||
           KvUtilities::TryGetComponent<IAttackable>(blocker->collider->transform());
}

HC_REGISTER_TYPE(PCAttackableRaycaster, engine::Behaviour)
