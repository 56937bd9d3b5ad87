#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/reflect/TypeBuilder.h"
#include "world/player/PlayerAnimatorAttacksEvent.h"
#include "world/player/PlayerInteractionsEvent.h"
#include "world/props/Pickable.h"

// A carriable prop that replaces the paw while held: the slap is off, the weapon may pick its own
// attack clip, and it acts on one of the attack records. Dropped or thrown, the paw is back.
class WeaponPickable : public Pickable,
                       public Korvane::Tools::Events::IKvEventListener<PlayerInteractionsEvent> {
public:
    void OnEnable() override;
    void OnDisable() override;

    void Pick(engine::Transform* pickPoint) override;
    void Drop(engine::Transform* dropPoint) override;
    void Throw(engine::Transform* cameraTransform, engine::Transform* throwPoint, float force) override;
    void OnKvEvent(PlayerInteractionsEvent kvEventData) override;

    bool isPicked() const { return _isPicked; }

protected:
    // The record at which the weapon acts, and the act; false when its action component is missing.
    virtual PlayerInteractionsEvents ActsOn() const = 0;
    virtual bool Act() = 0;
    // The attack clip while held; none keeps the cat's default.
    virtual const PlayerAnimatorAttackIds* AttackClip() const { return nullptr; }
    virtual void OnHeld(bool /*held*/) {}

    bool _isPicked = false;

private:
    void Release();
};
