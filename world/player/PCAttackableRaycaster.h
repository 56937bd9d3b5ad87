#pragma once

#include <vector>

#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/reflect/TypeBuilder.h"
#include "world/player/PCAttackableRaycasterEvent.h"
#include "world/player/PlayerInteractionsEvent.h"

// The bare-paw slap: at the attack clip's hit moment a sphere sweeps ahead of the view and knocks away
// everything hittable in reach. Carried weapons switch it off while held.
class PCAttackableRaycaster : public engine::Behaviour,
                              public Korvane::Tools::Events::IKvEventListener<PCAttackableRaycasterEvent>,
                              public Korvane::Tools::Events::IKvEventListener<PlayerInteractionsEvent> {
public:
    static void Reflect(engine::TypeBuilder<PCAttackableRaycaster>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(PCAttackableRaycasterEvent kvEventData) override;
    void OnKvEvent(PlayerInteractionsEvent kvEventData) override;

    bool isActive() const { return _isActive; }

    float attackRadius = 0.5f;
    float attackDistance = 2.0f;
    float attackForce = 10.0f;
    int attackableLayer = 0;
    // Layers whose colliders shield what stands behind them from the slap (walls, furniture).
    int obstacleLayer = engine::kDefaultRaycastLayers;

private:
    void Slap();
    // What the slap reaches, in the order it is hit.
    std::vector<engine::RaycastHit> Reachable(engine::Vector3 origin, engine::Vector3 direction) const;
    bool InSight(engine::Vector3 origin, const engine::RaycastHit& hit) const;

    static constexpr float kSightSlack = 0.02f;

    bool _isActive = true;
};
